#include "clinic/older/UnlockSign.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

UnlockSign::UnlockSign()
    : board_(addSprite(this, "map/map_tsk.png", {}, 10, {0.25, 0})),
      button_(addButton(board_, {"map/map_unlock_1.png"}, fraction(0.5, 0.4), {}, {.z = 1})),
      diamonds_(addPrice("map/ui_zsd.png", 0.15f)), coins_(addPrice("new/ui/ui_jbd.png", 0.55f)),
      name_(addAt(board_, Sprite::create(), fraction(0.5, 0.8))) {
    pulse();
}

Label* UnlockSign::addPrice(std::string_view icon, float across) {
    addSprite(button_, icon, fraction(across, 0.65));
    return addLabel(button_, "", {.size = 13, .font = "MicrosoftNewTaiLue-Bold"}, colors::white,
                    fraction(across + 0.2, 0.65));
}

void UnlockSign::offer(const MapRoom& room, int name) {
    diamonds_->setText(std::to_string(room.diamonds));
    coins_->setText(std::to_string(room.coins));
    name_->setPicture(fmt::format("map/map_wz_{}.png", name));
}

void UnlockSign::pulse() {
    run(forever(sequence(scaleTo(0.6f, 1.2f), scaleTo(0.6f, 1))));
}
