// Players for the games in which things keep moving.
#include "minigames/frame/MiniGameUtil.h"
#include "support/MiniGameWays.h"

using namespace drive;
using namespace engine;

namespace way {
namespace {

/// Of those whose picture's name starts like this, the centre with the lowest cost.
std::optional<Point> best(const std::string& prefix, const std::function<float(Point)>& cost) {
    std::optional<Point> found;
    for (const Shown& item : shownStartingWith(prefix))
        if (!found || cost(item.box.center()) < cost(*found))
            found = item.box.center();
    return found;
}

std::optional<Point> lowest(const std::string& prefix) {
    return best(prefix, [](Point place) { return place.y; });
}

/// Does something every frame for a while, unless the game ends first.
void keepDoing(double seconds, const std::function<void()>& frame) {
    for (int i = 0; i < seconds * 60 && isPlaying(); ++i)
        frame();
}

bool hookPointsAtPrey() {
    constexpr auto path = MiniGameUtil::getFishingPath;
    const Point tip = findPicture(path("xian.png"))->node->worldPosition();
    const auto hook = findPicture(path("gou.png"));
    if (!hook)
        return false;
    const Point aim = (hook->box.center() - tip).normalized();
    const auto miss = [&](Point prey) { return distance(prey, tip + aim * distance(prey, tip)); };
    return std::ranges::any_of(std::array{"y", "beike"}, [&](const char* prey) {
        const auto nearest = best(path(prey), miss);
        return nearest && miss(*nearest) < 15;
    });
}

/// Where a ball will come down, if a rising one turns at `turn`.
float landingX(Point ball, Point speed, float turn) {
    constexpr float kLeft = 23, kAcross = 274, kPaddleLevel = 33;
    const float way = (speed.y > 0 ? 2 * std::max(turn, ball.y) - ball.y : ball.y) - kPaddleLevel;
    const float unfolded = ball.x - kLeft + speed.x * way / std::max(0.1f, std::abs(speed.y));
    return kLeft + std::abs(std::remainder(unfolded, 2 * kAcross));
}

} // namespace

/// Picks a treat a little above the jumper and steers for it until the next look. An error is not steering.
void playJump(Player& player, Skill& skill) {
    const auto jumper = [] { return lowest(MiniGameUtil::getJumpPath("dh")).value_or(Point{}); };
    while (isPlaying()) {
        const Point from = jumper();
        const auto treat = best(MiniGameUtil::getJumpPath("d"), [&](Point place) {
            return place == from ? INFINITY : distance(place, from + Point{0, 110});
        });
        const bool steers = treat && !skill.errs();
        keepDoing(skill.reaction, [&] { player.tilt(steers ? (treat->x - jumper().x) / 100 : 0); });
    }
    player.tilt(0);
}

/// Flaps in a rhythm: holds until the bird is high, and lets it sink. An error is pressing again late.
void playBirdFly(Player& player, Skill& skill) {
    const Weak<Node> bird = shownStartingWith(MiniGameUtil::getBirdFlyPath("n")).front().node;
    while (isPlaying()) {
        player.down({160, 20});
        player.waitFor([&] { return bird->y() > 330 || !isPlaying(); }, 2);
        player.up();
        player.wait(skill.errs() ? skill.reaction : 0.35);
    }
}

/// Casts when the hook points at something. An error is casting without looking.
void playFishing(Player& player, Skill& skill) {
    while (isPlaying()) {
        player.wait(skill.reaction);
        if (!skill.errs())
            player.waitFor([] { return !isPlaying() || hookPointsAtPrey(); });
        if (isPlaying())
            player.tap({160, 20});
    }
    player.wait(2); // A catch that is still in the air counts.
}

/// Slides the paddle to where the lowest ball will come down. An error is misjudging that by a paddle.
void playBreakOut(Player& player, Skill& skill) {
    constexpr auto path = MiniGameUtil::getBreakOutPath;
    while (isPlaying()) {
        const auto before = lowest(path("qiu"));
        player.step();
        const auto ball = lowest(path("qiu"));
        const auto brick = lowest(path("zhuankuai"));
        if (!before || !ball || !brick)
            continue;
        float aim = landingX(*ball, *ball - *before, brick->y - 13);
        if (skill.errs())
            aim += aim < 160 ? 84 : -84;
        // Starting high up also fires a rocket.
        player.drag({lowest(path("hengtiao"))->x, 200}, {aim, 200}, skill.reaction / 2);
        player.wait(skill.reaction / 2);
    }
}

/// Jumps two steps unless a bomb lies there. An error is pressing the other button.
void playJumpLadder(Player& player, Skill& skill) {
    constexpr auto path = MiniGameUtil::getGetJumpLadderPath;
    for (player.wait(skill.reaction); isPlaying(); player.wait(0.2 + skill.reaction)) {
        const float twoAhead = lowest(path("ren"))->x + 130;
        const auto off = [&](Point bomb) { return std::abs(bomb.x - twoAhead); };
        const auto bomb = best(path("zd"), off);
        const bool blocked = bomb && off(*bomb) < 31;
        player.tap(path(blocked != skill.errs() ? "anniu3.png" : "anniu1.png"));
    }
}

} // namespace way
