/*
 * Plays the three treatment rooms, one tool after another. `treat` takes the running scene's tool
 * list from `stepsOfRoom` and gives each tool to the method with its gesture: shards, bumps and
 * wounds are treated one by one until none shows, aimed tools go to the mark that appears, and the
 * magnifier leads through the germ stage and back. Tools are looked up by picture when they are
 * needed, and a symptom that stays throws `Failure`.
 */
#include "support/DoctorWay.h"

#include "clinic/doctor/germs/KillVirusProcessNode.h"
#include "clinic/room/DeskTool.h"

#include <fmt/core.h>

using namespace drive;
using namespace engine;

namespace {

constexpr float kDeskTop = 70;

/// Repeats `once` on the symptom until none is left. No pet has more than four of a kind.
void treatAll(std::string_view symptom, const std::function<void(Point)>& once) {
    // Finding the symptom anew each round aims at one that still shows. Any left after four rounds
    // fail the step instead of keeping the loop going for ever.
    for (int i = 0; i < 4 && shows(symptom); ++i)
        once(findPicture(symptom)->box.center());
    if (shows(symptom))
        throw Failure(fmt::format("{} cannot be treated", symptom));
}

/// The desk tool that shows this picture, on the desk or in the hand.
const Node* holderOf(const Shown& tool) {
    return dynamic_cast<DeskTool*>(tool.node.get()) ? tool.node.get() : tool.node->parent();
}

/// From the finger in the middle of a tool to the end that it works with.
Point reachOf(const Shown& tool) {
    // With the node at (80, 60) and the picture's middle at (100, 40), the reach is (-20, 20). A
    // finger sent to `to - reach` brings the node to `to`: for (160, 200) it goes to (180, 180).
    return holderOf(tool)->worldPosition() - tool.box.center();
}

// `treat` indexes these lists with its `first` and `end`, so their order is the order of play, and
// each holds five.
std::vector<std::string_view> stepsOfRoom() {
    using namespace way;
    if (isScene("DoctorFirScene"))
        return {kTweezers, kOintment, kThermometer, kBandAidBox, kSyringe};
    if (isScene("DoctorSecScene"))
        return {kTweezers, kOintment, kStethoscope, kBandAidBox, kHeartMonitor};
    return {kTweezers, kOintment, kBandAidBox, kBrainMonitor, kMagnifier};
}

void useAimedTool(Player& player, std::string_view tool) {
    const auto badge = findPicture(way::kLockBadge);
    // The badge found may hang on another tool, so its parent is compared with this tool's node.
    if (badge && badge->node->parent() == holderOf(way::onDesk(tool))) {
        player.tap(way::onDesk(tool));
        way::unlock(player);
    }
    way::aimTool(player, tool);
    player.wait(5.6); // The longest reading, and the way back.
}

/// The germ nearest to the middle of the lens that is still wriggling.
std::optional<Point> nextGerm(const Rect& lens) {
    std::optional<Point> best;
    for (const Shown& germ : shownStartingWith("new/clean/clean_germ")) {
        const Point at = germ.box.center();
        // Until a germ is found the limit is half the lens's width, which passes over those
        // outside; then it is the distance of the best so far. In a lens 100 wide, germs at 60, 40
        // and 30 from the middle leave the one at 30.
        if (germ.picture.find("_die") == std::string::npos &&
            distance(at, lens.center()) < (best ? distance(*best, lens.center()) : lens.width / 2))
            best = at;
    }
    return best;
}

} // namespace

Shown way::onDesk(std::string_view tool) {
    for (const Shown& found : shownStartingWith(tool))
        if (found.box.center().y < kDeskTop)
            return found;
    throw Failure(fmt::format("{} is not on the desk", tool));
}

void way::bringTool(Player& player, std::string_view tool, Point to) {
    const Shown resting = onDesk(tool);
    player.drag(resting.box.center(), to - reachOf(resting));
}

void way::aimTool(Player& player, std::string_view tool) {
    const Shown resting = onDesk(tool);
    const Point reach = reachOf(resting);
    // Pressed before the mark is looked for, because the mark shows only once the tool is picked
    // up.
    player.down(resting.box.center());
    // The arrow points left, at a place just beyond its tip.
    const Point mark = tool == kBrainMonitor ? Target("ui_jiantou.png").locate() - Point{30, 0}
                                             : Target("ys_ui_fg.png").locate();
    player.move(mark - reach);
    player.up();
}

void way::pullShards(Player& player) {
    treatAll("ys_tool_blc_1.png", [&](Point shard) {
        bringTool(player, kTweezers, shard);
        player.untilShown("tip1.png", 1);
        player.wait(0.3);
        player.shake();
        player.wait(1);
    });
}

void way::dabBumps(Player& player) {
    treatAll("ys_tool_hgd.png", [&](Point bump) {
        bringTool(player, kOintment, bump);
        player.wait(0.8);
    });
}

void way::coverWounds(Player& player) {
    treatAll("ys_tool_sk.png", [&](Point wound) {
        player.drag(onDesk(kBandAidBox), wound);
        player.wait(0.4);
    });
}

void way::findGerm(Player& player) {
    constexpr std::string_view kKnob = "new/clean/clean_button_2.png";
    player.tap(onDesk(kMagnifier));
    player.wait(1);
    const Point center = Target(kKnob).locate();
    player.down(center);
    // The finger stays down between the pushes: up for 0.5 seconds, then down for 2.
    for (const Point push : {Point{0, 30}, Point{0, -30}}) {
        player.move(center + push, 0.05);
        player.wait(push.y > 0 ? 0.5 : 2);
    }
    player.up();
    player.until("KillVirusScene", 5);
}

Shown way::sprayBottle() {
    return findPicture("new/clean/clean_xdj.png").value();
}

Point way::sprayReach() {
    const Shown bottle = sprayBottle();
    return bottle.box.origin() + bottle.box.size().at(-0.22, 0.98) - bottle.visiblePart.center();
}

void way::sprayGerms(Player& player, int kills) {
    const Rect lens = findPicture("new/clean/clean_fdj_1.png")->box;
    const Point spray = sprayReach();
    const auto score = [] {
        const auto* area = findNode<KillVirusProcessNode>();
        return area ? area->getCurrenScore() : 0;
    };
    player.down(sprayBottle());
    // At eight kills the score is not asked, and the loop runs until the scene has gone; a lower
    // target stops it as soon as it is reached. The 300 moves bound both cases. With no germ in
    // the lens, the spray goes to its middle.
    for (int i = 0; i < 300 && isScene("KillVirusScene") && (kills == 8 || score() < kills); ++i)
        player.move(nextGerm(lens).value_or(lens.center()) - spray, 0.2);
    player.up();
    if (isScene("KillVirusScene") && score() < kills)
        throw Failure("the germs cannot be sprayed");
}

void way::treat(Player& player, int first, int end) {
    const auto steps = stepsOfRoom();
    // `end` is left out and `steps` is indexed unchecked, so the range has to lie within 0 to 5.
    // With 1 and 3, steps 1 and 2 are played.
    for (int step = first; step < end; ++step) {
        const std::string_view tool = steps[step];
        if (tool == kTweezers) {
            pullShards(player);
        } else if (tool == kOintment) {
            dabBumps(player);
        } else if (tool == kBandAidBox) {
            coverWounds(player);
        } else if (tool == kMagnifier) {
            findGerm(player);
            sprayGerms(player);
            player.until("DoctorThirScene");
            player.wait(1.5);
        } else {
            useAimedTool(player, tool);
        }
    }
}

void way::playTreatmentRoom(Player& player) {
    treat(player);
    leaveByNext(player);
}
