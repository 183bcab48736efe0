#include "clinic/older/UnlockSign.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kPriceRow = 0.65f; ///< Of the button's height.

TextStyle priceStyle() {
    return {.size = 13, .font = "MicrosoftNewTaiLue-Bold"};
}

} // namespace

UnlockSign::UnlockSign()
    : board_(addSprite(this, "map/map_tsk.png", {}, 10, {0.25, 0})),
      button_(addButton(board_, {"map/map_unlock_1.png"}, fraction(0.5, 0.4), {}, {.z = 1})),
      diamonds_(addLabel(button_, "", priceStyle(), colors::white, fraction(0.35, kPriceRow))),
      coins_(addLabel(button_, "", priceStyle(), colors::white, fraction(0.75, kPriceRow))),
      name_(addAt(board_, Sprite::create(), fraction(0.5, 0.8))) {
    addSprite(button_, "map/ui_zsd.png", fraction(0.15, kPriceRow));
    addSprite(button_, "new/ui/ui_jbd.png", fraction(0.55, kPriceRow));
    pulse();
}

void UnlockSign::offer(const MapRoom& room, int name) {
    diamonds_->setText(std::to_string(room.diamonds));
    coins_->setText(std::to_string(room.coins));
    name_->setPicture(fmt::format("map/map_wz_{}.png", name));
}

void UnlockSign::pulse() {
    run(forever(sequence(scaleTo(0.6f, 1.2f), scaleTo(0.6f, 1))));
}
