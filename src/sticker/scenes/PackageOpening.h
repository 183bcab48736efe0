// A package being opened, over the dimmed front page: it spins to the middle, scissors cut it, and it drops
// away from its stickers. The continue button then sends them into the bar's sticker button.
#pragma once

#include "engine/widget/Menu.h"
#include "sticker/data/Records.h"
#include "sticker/widgets/ButtonTitleLayer.h"
#include "sticker/widgets/TopTitleLayer.h"

namespace Sticker {

class PackageOpening : public engine::ColorLayer {
public:
    /// It starts from `card`, whose tag is the rarity. At its end it removes itself and calls `closed`.
    PackageOpening(const engine::Node* card, TopTitleLayer* title, ButtonTitleLayer* bar,
                   engine::Callback<> closed);

    /// Where a sticker comes to rest, in fractions of the window.
    static engine::Point restingPlace(int index, int count);

private:
    // The steps, in order.

    /// Spends the package and draws its stickers, all in one frame.
    void cutCard();
    /// The scissors cut, and then stop.
    void donghua();
    void donghua1();
    void openCard();
    /// Deals out the stickers.
    void tiezhi();
    /// Offers the continue button.
    void continud();
    void continueCall();
    void popLayerAction();
    void closeCall();

    /// Shows a tapped sticker in detail.
    void tiezhixx(engine::Node* item);
    void addSticker(const Stickers& sticker, engine::Point place);
    void enableBar(bool enabled);
    /// 1 is the closed package, 2 the opened one, and 3 its flap.
    std::string packagePicture(int piece) const;

    int rare_;
    StickerList drawn_;
    TopTitleLayer* title_;
    ButtonTitleLayer* bar_;
    engine::Callback<> closed_;
    engine::ControlButton* continue_;
    engine::Sprite* package_;
    engine::Sprite* flap_ = nullptr;
    engine::Sprite* scissors_ = nullptr;
    engine::Menu* stickers_ = nullptr;
};

} // namespace Sticker
