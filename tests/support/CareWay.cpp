/*
 * Serves the feeding and dress-up rooms with the same calls, since `isDressingUp` picks the bar's
 * pictures and the catalogue by the running scene. `playItemRoom` opens a group before using its
 * first item, as an item is found by its picture in the bar.
 */
#include "support/CareWay.h"

#include "state/GameService.h"

using namespace drive;

namespace {

bool isDressingUp() {
    return isScene("VQ_DressUp");
}

} // namespace

void way::chooseGroup(Player& player, int group) {
    player.tap(shownStartingWith(isDressingUp() ? "hz_ui_" : "yl_ui_").at(group));
}

std::string way::barIcon(int group, int index) {
    const auto* catalogue = GameService::instance();
    return isDressingUp() ? catalogue->getDecorationsOfType(Decoration::Type{group}).at(index).barIcon
                          : catalogue->getCaresOfType(Care::Type{group}).at(index).barIcon;
}

void way::useItem(Player& player, int group, int index) {
    constexpr engine::Point kMouth{160, 255}, kLap{160, 170};
    const std::string item = barIcon(group, index);
    // Putting an item on ends with the tap; the waits below belong to the feeding room.
    if (isDressingUp())
        return player.tap(item);
    if (Care::Type{group} == Care::Type::Cradle) {
        player.tap(item);
        player.wait(3); // Busy paws would not rock along.
        player.shake();
    } else {
        // A toy goes to the lap, and what is neither toy nor cradle to the mouth.
        player.drag(item, Care::Type{group} == Care::Type::Toy ? kLap : kMouth, 0.5);
    }
    player.untilShown("yl_ui_np_1.png");
    player.wait(0.4);
}

void way::playItemRoom(Player& player) {
    for (int group = 0; group < 4; ++group) {
        chooseGroup(player, group);
        useItem(player, group, 0);
    }
    leaveByNext(player);
}
