#include "clinic/older/UnlockSign.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The tip of the tail, as a fraction of the board's width, when the tail is on the left.
constexpr float kTailTip = 0.25f;

} // namespace

UnlockSign::UnlockSign()
    : board_(addSprite(this, "map/map_tsk.png", {}, 10, {kTailTip, 0})),
      button_(addButton(board_, {"map/map_unlock_1.png"}, fraction(0.5, 0.4), {}, {.z = 1})),
      diamonds_(addPrice("map/ui_zsd.png")), coins_(addPrice("new/ui/ui_jbd.png")),
      name_(addAt(board_, Sprite::create(), fraction(0.5, 0.8))) {
    board_->setScale(kBoardScale);
    pulse();
}

UnlockSign::Price UnlockSign::addPrice(std::string_view icon) {
    return {addSprite(button_, icon, {}),
            addLabel(button_, "", {.size = 16, .font = "MicrosoftNewTaiLue-Bold"}, colors::white, {})};
}

void UnlockSign::layOutPrices(bool withDiamonds) {
    diamonds_.icon->setVisible(withDiamonds);
    diamonds_.amount->setVisible(withDiamonds);
    const Size size = button_->size();
    const auto place = [&](const Price& price, float across) {
        price.icon->setPosition(size.at(across, 0.65));
        price.amount->setPosition(size.at(across + 0.2f, 0.65));
    };
    if (withDiamonds) {
        place(diamonds_, 0.15f);
        place(coins_, 0.55f);
    } else {
        place(coins_, 0.35f);
    }
}

void UnlockSign::offer(const MapRoom& room, int name, bool leftOfPath) {
    board_->setFlipX(leftOfPath);
    board_->setAnchor({leftOfPath ? 1 - kTailTip : kTailTip, 0});
    diamonds_.amount->setText(std::to_string(room.diamonds));
    coins_.amount->setText(std::to_string(room.coins));
    layOutPrices(room.diamonds > 0);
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
