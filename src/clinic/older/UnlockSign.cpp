#include "clinic/older/UnlockSign.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>
#include <vector>

using namespace engine;

namespace {

/// The tip of the tail, as a fraction of the board's width, when the tail is on the left.
constexpr float kTailTip = 0.25f;

} // namespace

UnlockSign::UnlockSign()
    : board_(addSprite(this, "map/map_tsk.png", {}, 10, {kTailTip, 0})),
      button_(addButton(board_, {"map/map_unlock_1.png"}, fraction(0.5, 0.4), {}, {.z = 1})),
      diamonds_(addPrice("map/ui_zsd.png")), coins_(addPrice("new/ui/ui_jbd.png")),
      plus_(addLabel(button_, "+", {.size = 18, .font = "MicrosoftNewTaiLue-Bold"}, colors::white, {})),
      name_(addAt(board_, Sprite::create(), fraction(0.5, 0.8))) {
    board_->setScale(kBoardScale);
    pulse();
}

UnlockSign::Price UnlockSign::addPrice(std::string_view icon) {
    return {addSprite(button_, icon, {}),
            addLabel(button_, "", {.size = 16, .font = "MicrosoftNewTaiLue-Bold"}, colors::white, {})};
}

void UnlockSign::layOutPrices(bool withDiamonds) {
    constexpr float kGap = 3; // Points between the pieces of a price.
    const std::vector<Node*> diamonds{diamonds_.icon, diamonds_.amount, plus_};
    for (Node* piece : diamonds)
        piece->setVisible(withDiamonds);
    // Both together are one price, which the plus between them says; the row is centred on the button.
    std::vector<Node*> row{coins_.icon, coins_.amount};
    if (withDiamonds)
        row.insert(row.begin(), diamonds.begin(), diamonds.end());
    float width = -kGap;
    for (const Node* piece : row)
        width += piece->width() + kGap;
    float left = (button_->width() - width) / 2;
    for (Node* piece : row) {
        piece->setPosition({left + piece->width() / 2, button_->height() * 0.65f});
        left += piece->width() + kGap;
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
