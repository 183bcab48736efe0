/*
 * Plays the bath and grooming rooms by picking tools up, moving them over the pet and letting go.
 * Room steps go through `rubWith`, which unlocks a locked tool first and then sweeps it, while
 * `clipNails` enters and leaves the close-up scene itself. Both carry a tool through `holdAt`,
 * which leaves the finger down, so its caller has to end with `player.up()`.
 */
#include "support/BathWay.h"

#include "support/DoctorWay.h"
#include "toolkit/VXTouchableSprite.h"

using namespace drive;
using namespace engine;

namespace {

/// The draggable node that shows the picture, itself or through a child.
Node* toolShowing(const Shown& picture) {
    Node* node = picture.node.get();
    return dynamic_cast<VXTouchableSprite*>(node) ? node : node->parent();
}

} // namespace

Point way::holdAt(Player& player, const Shown& tool, Point to) {
    // The grip leads from the tool node's position to the middle of its visible picture. With the
    // node at (50, 65) and that middle at (60, 40) it is (10, -25), so a target of (110, 350)
    // sends the finger to (120, 325).
    const Point grip = tool.visiblePart.center() - toolShowing(tool)->worldPosition();
    player.down(tool);
    player.move(to + grip);
    return grip;
}

void way::rubWith(Player& player, std::string_view tool) {
    const Shown picture = onDesk(tool);
    if (const auto badge = findPicture(kLockBadge); badge && badge->node->parent() == toolShowing(picture)) {
        player.tap(picture);
        unlock(player);
    }
    const Point grip = holdAt(player, onDesk(tool), {110, 350});
    // Odd passes end at x 210 and even ones at 110, each 25 lower, from y 325 down to 150.
    for (int pass = 1; pass <= 8; ++pass)
        player.move(Point{pass % 2 ? 210 : 110, 350 - 25 * pass} + grip, 0.4);
    player.up();
}

std::vector<Shown> way::shownNails() {
    auto nails = shownStartingWith("jzj_body_");
    std::erase_if(nails, [](const Shown& each) { return !each.picture.ends_with("_7.png"); });
    return nails;
}

void way::clipNails(Player& player, Point paws, int count) {
    player.tap(paws);
    player.until("OranmentNailScene");
    // Each round takes the first nail of a fresh look, and running out of nails ends the loop
    // before `count` does.
    for (; count > 0 && !shownNails().empty(); --count) {
        // From below, so that the pliers' tip passes no other nail.
        const Point joint = shownNails().front().box.center() - Point{9, 22.5};
        const Point grip = holdAt(player, findPicture("jzj_qza.png").value(), joint - Point{0, 50});
        player.move(joint + grip);
        player.up();
        player.wait(0.8);
    }
    player.tap(shownStartingWith("jzj_ui_").at(0));
    player.until("SpaSecScene");
}

void way::washPet(Player& player) {
    player.until("SpaceFirScene");
    for (const auto tool : {kSoap, kShower, kTowel})
        rubWith(player, tool);
    press(player, kNextButton);
}

void way::groomPet(Player& player) {
    player.until("SpaSecScene");
    for (const auto tool : {kClipper, kPowder, kLotion})
        rubWith(player, tool);
    press(player, kNextButton);
}

void way::playBathRoom(Player& player) {
    washPet(player);
    rubWith(player, kDryer);
    leaveByNext(player);
}

void way::playGroomingRoom(Player& player) {
    groomPet(player);
    clipNails(player, kUpperPaws);
    clipNails(player, kLowerPaws);
    leaveByNext(player);
}
