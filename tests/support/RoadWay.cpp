/*
 * Moves the player by touches from the title to the pet-room map, then along the work-place map to
 * its doors, stops and chests. Each way ends where another begins: startGame leaves the player
 * where choosePet starts, and choosePet where goToDoor and openStop do. openStop comes before
 * collectPackage, with the stop's game between them. Each way onto a map first lets arriveOnMap
 * deal with the rating prompt, which would otherwise lie over what is tapped next.
 */
#include "support/RoadWay.h"

#include "clinic/pet/Expression.h"
#include "clinic/road/WorkPlaceRooms.h"
#include "support/RoomWay.h"

#include <fmt/core.h>

using namespace drive;
using namespace engine;

namespace {

/// Lets the map finish scrolling.
void arriveOnMap(Player& player, std::string_view map) {
    // The prompt opens a moment after the map does, so it is looked for only after the wait.
    constexpr std::string_view kLater = "rating/ui_later_2.png";
    player.until(map);
    player.wait(1.2);
    if (shows(kLater))
        way::press(player, kLater);
}

/// Drags the map up, and failing that down, until the picture is clear of both bars.
void scrollTo(Player& player, std::string_view picture) {
    // In a window 480 high, a picture from 80 to 410 is clear; one whose top is at 420 is not.
    const auto isClear = [picture] {
        const auto found = findPicture(picture);
        return found && found->box.y > 70 && found->box.top() < windowSize().height - 60;
    };
    // The first five drags move the map up by 120 each. The other seven move it down, which undoes
    // those five and goes two beyond the start.
    for (int drag = 0; drag < 12 && !isClear(); ++drag) {
        player.down({160, 240});
        player.move({160, drag < 5 ? 360 : 120});
        player.wait(0.3);
        player.up();
        player.wait(0.6);
    }
}

} // namespace

void way::startGame(Player& player) {
    press(player, "new/ui/ui_start_1.png");
    player.until("NewMapScene");
}

void way::choosePet(Player& player, PetKind kind) {
    arriveOnMap(player, "NewMapScene");
    player.wait(2); // A new room shrinks away and grows back first.
    player.tap(petResource("body_{}_1.png", kind));
    player.until("AnimationIntroductionScene");
    player.untilShown("new/ui/ui_smjm_dt.png");
    player.wait(0.6);
    press(player, kContinueButton);
    player.until("WorkPlaceMapScene");
}

void way::goToDoor(Player& player, int room) {
    const std::string button =
        fmt::format("newmap/workplacemap/work_ui_{}.png", kWorkPlaceRooms.at(room).word);
    arriveOnMap(player, "WorkPlaceMapScene");
    scrollTo(player, button);
    player.tap(button);
    player.until("VQ_HallScene");
    player.until("SelectLevelTipLayer");
}

void way::enterRoom(Player& player, int room) {
    goToDoor(player, room);
    player.tap(kContinueButton);
    // What counts is that the tip layer goes within a second; the room itself is not waited for.
    if (!player.waitFor([] { return !isScene("SelectLevelTipLayer"); }, 1))
        throw Failure(fmt::format("the door of room {} does not open", room));
}

void way::openStop(Player& player) {
    arriveOnMap(player, "WorkPlaceMapScene");
    if (!player.waitFor([] { return shows(kChest); }, 2)) {
        // The stops that were passed are hidden, so the frontier's is the lowest.
        player.tap(shownStartingWith(kStop).at(0));
        player.untilShown(kChest);
    }
    player.wait(1);
    player.tap(kChest);
    player.until("MiniGameReminder");
}

void way::collectPackage(Player& player) {
    arriveOnMap(player, "WorkPlaceMapScene");
    press(player, kPackage);
    player.wait(5);
}
