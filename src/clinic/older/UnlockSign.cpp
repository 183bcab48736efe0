#include "clinic/older/UnlockSign.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The tip of the tail, as a fraction of the board's width, when the tail is on the left.
constexpr float kTailTip = 0.25f;
constexpr float kPriceRow = 0.65f; ///< Of the button's height.

TextStyle priceStyle() {
    return {.size = 13, .font = "MicrosoftNewTaiLue-Bold"};
}

} // namespace

UnlockSign::UnlockSign()
    : board_(addSprite(this, "map/map_tsk.png", {}, 10, {kTailTip, 0})),
      button_(addButton(board_, {"map/map_unlock_1.png"}, fraction(0.5, 0.4), {}, {.z = 1})),
      diamonds_(addLabel(button_, "", priceStyle(), colors::white, fraction(0.35, kPriceRow))),
      coins_(addLabel(button_, "", priceStyle(), colors::white, fraction(0.75, kPriceRow))),
      name_(addAt(board_, Sprite::create(), fraction(0.5, 0.8))) {
    addSprite(button_, "map/ui_zsd.png", fraction(0.15, kPriceRow));
    addSprite(button_, "new/ui/ui_jbd.png", fraction(0.55, kPriceRow));
    board_->setScale(kBoardScale);
    pulse();
}

void UnlockSign::offer(const MapRoom& room, int name, bool leftOfPath) {
    board_->setFlipX(leftOfPath);
    board_->setAnchor({leftOfPath ? 1 - kTailTip : kTailTip, 0});
    diamonds_->setText(std::to_string(room.diamonds));
    coins_->setText(std::to_string(room.coins));
    name_->setPicture(fmt::format("map/map_wz_{}.png", name));
}

Point UnlockSign::handPlace() const {
    // Under the part of the board away from the tail, so that the hand does not cover the room.
    const float across = board_->isFlipX() ? -0.45f : 0.55f;
    return {across * board_->width() * kBoardScale, 0};
}

void UnlockSign::pulse() {
    run(forever(sequence(scaleTo(0.6f, 1.2f), scaleTo(0.6f, 1))));
}
