/*
 * Checks how the pointer and the arrow keys stand in for a motion sensor. A test hands
 * DesktopMotion its moves, keys and shakes together with a time of its own choosing, then asks for
 * the reading at a time, so no real time has to pass.
 */
#include "engine/backend/DesktopMotion.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>
#include <numbers>

namespace engine {
namespace {

/// What the game takes for a shake.
bool isShaking(const Acceleration& reading) {
    return std::max({std::abs(reading.x), std::abs(reading.y), std::abs(reading.z)}) >= 1.5;
}

TEST(DesktopMotion, AShakeLastsAFewStepsAndDoesNotSteer) {
    DesktopMotion motion;
    EXPECT_FALSE(isShaking(motion.reading(0)));
    motion.shake(10);
    EXPECT_TRUE(isShaking(motion.reading(10 + 5 * kStepSeconds)));
    EXPECT_EQ(motion.reading(10).x, 0);
    EXPECT_FALSE(isShaking(motion.reading(10.5)));
}

// Reach is the swing to either side, so 0.1 sweeps 0.2 in all. Steering is wide but too slow,
// trembling is quick but too narrow, and "there and back" stops after 3 * 0.3 = 0.9 of a swing.
TEST(DesktopMotion, OnlyAQuickAndWideBackAndForthIsAShake) {
    const struct {
        const char* what;
        Point reach;
        double swingsPerSecond, seconds;
        bool shakes;
    } cases[] = {
        {"across", {0.1, 0}, 3, 1, true},           {"up and down", {0, 0.1}, 3, 1, true},
        {"a child's pace", {0.2, 0}, 1.5, 2, true}, {"steering", {0.4, 0}, 0.7, 5, false},
        {"trembling", {0.02, 0.02}, 8, 5, false},   {"there and back", {0.4, 0}, 3, 0.3, false},
    };
    for (const auto& [what, reach, swingsPerSecond, seconds, shakes] : cases) {
        DesktopMotion motion;
        bool shaken = false;
        for (double now = 0; now < seconds; now += kStepSeconds) {
            const float swing = std::sin(2 * std::numbers::pi * swingsPerSecond * now);
            motion.movePointer(Point{0.5, 0.5} + reach * swing, now);
            // Gathered over the steps, since a shake may be over before the loop ends.
            shaken |= isShaking(motion.reading(now));
        }
        EXPECT_EQ(shaken, shakes) << what;
    }
}

TEST(DesktopMotion, ThePointerTiltsUnlessAnArrowKeyIsHeld) {
    DesktopMotion motion;
    auto tiltWithPointerAt = [&, now = 0](float x) mutable {
        motion.movePointer({x, 0.5}, ++now);
        return motion.reading(now).x;
    };
    EXPECT_DOUBLE_EQ(tiltWithPointerAt(0.5), 0);
    // Beyond the window counts as its edge: (0 - 0.5) * 1.2 = -0.6.
    EXPECT_DOUBLE_EQ(tiltWithPointerAt(-3), -0.6);
    EXPECT_DOUBLE_EQ(tiltWithPointerAt(0.75), 0.3);
    motion.setArrows(0); // The window reports the keys every frame.
    EXPECT_DOUBLE_EQ(motion.reading(9).x, 0.3);

    motion.setArrows(-1);
    EXPECT_LT(tiltWithPointerAt(1), -0.2);
    // The pointer still lies at 1, but letting go of the key levels the tilt instead of bringing
    // back 0.6.
    motion.setArrows(0);
    EXPECT_EQ(motion.reading(9).x, 0);
}

} // namespace
} // namespace engine
