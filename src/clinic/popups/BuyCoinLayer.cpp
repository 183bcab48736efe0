#include "clinic/popups/BuyCoinLayer.h"

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/PictureCache.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The sheet holds ".", "/" and the ten digits in a row.
Node* priceLabel(int diamonds) {
    constexpr std::string_view kSheet = "new/ui/ui_dsz.png";
    const Size sheet = pictures().sizeOf(kSheet);
    auto* label =
        CharMapLabel::create(std::to_string(diamonds), kSheet, {sheet.width / 12, sheet.height}, '.');
    label->setScale(0.27f);
    return label;
}

} // namespace

BuyCoinLayer::BuyCoinLayer() : FramedDialog("new/ui/ui_bjbd.png") {
    addCancelButton({"new/ui/ui_gb_1.png", "new/ui/ui_gb_2.png"});
    for (std::size_t row = 0; row < kCoinOffers.size(); ++row)
        offerButtons_[row] = addOffer(kCoinOffers[row], 0.75f - 0.25f * row);
}

ControlButton* BuyCoinLayer::addOffer(const CoinOffer& offer, float up) {
    auto* button =
        addFrameButton({"new/ui/ui_un_9.png", "new/ui/ui_un_10.png"}, fraction(0.5, up), {.tag = offer.tag});
    addSprite(button, "new/ui/ui_jbd.png", fraction(0.12, 0.5));
    double across = 0.2;
    for (const char digit : std::to_string(offer.coins)) {
        addSprite(button, fmt::format("new/ui/ui_fstd_sz_{}.png", digit), fraction(across, 0.5));
        across += 0.08;
    }
    addSprite(button, "map/ui_zsd.png", fraction(0.6, 0.5));
    addAt(button, priceLabel(offer.diamonds), fraction(0.8, 0.5), 1);
    return button;
}
