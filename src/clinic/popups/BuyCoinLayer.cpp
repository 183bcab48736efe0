/*
 * Builds one button for each entry of kCoinOffers, with the coins on its left and the diamonds on
 * its right. The getters go by position in that table, so reordering it changes which offer
 * getBuyBtn1 returns.
 */
#include "clinic/popups/BuyCoinLayer.h"

#include "clinic/popups/SheetDigits.h"

#include <fmt/core.h>

using namespace engine;

BuyCoinLayer::BuyCoinLayer() : FramedDialog("new/ui/ui_bjbd.png") {
    addSprite(frame(), "new/ui/ui_bjbd_trim.png", kMiddle);
    addCancelButton({"new/ui/ui_gb_1.png", "new/ui/ui_gb_2.png"});
    // The rows stand at 0.75, 0.5 and 0.25 of the frame's height.
    for (std::size_t row = 0; row < kCoinOffers.size(); ++row)
        offerButtons_[row] = addOffer(kCoinOffers[row], 0.75f - 0.25f * row);
}

ControlButton* BuyCoinLayer::addOffer(const CoinOffer& offer, float up) {
    auto* button =
        addFrameButton({"new/ui/ui_un_9.png", "new/ui/ui_un_10.png"}, fraction(0.5, up), {.tag = offer.tag});
    addSprite(button, "new/ui/ui_jbd.png", fraction(0.12, 0.5));
    double across = 0.2;
    // Each digit is a picture of its own: 200 takes 0.2, 0.28 and 0.36 of the width.
    for (const char digit : std::to_string(offer.coins)) {
        addSprite(button, fmt::format("new/ui/ui_fstd_sz_{}.png", digit), fraction(across, 0.5));
        across += 0.08;
    }
    addSprite(button, "map/ui_zsd.png", fraction(0.6, 0.5));
    addAt(button, createSheetDigits(std::to_string(offer.diamonds), 0.27f), fraction(0.8, 0.5), 1);
    return button;
}
