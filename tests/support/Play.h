// What a test needs to play the game: make a `Player`, touch things, and look at the screen and the store.
//
//     Player player;                  // or Player player(withPixels()), for `colorAt` and `image`
//     player.open("DoctorFirScene", 2);
//     player.tap("ui/next.png");
//     EXPECT_TRUE(shows("ui/tick.png"));
//
// A step that cannot be done, or an error in the log, throws and so fails the test.
#pragma once

#include "drive/Player.h"
#include "engine/io/Store.h"

#include <gmock/gmock.h>
#include <unistd.h>

using namespace drive;

/// The shortest, a usual and the tallest window, in pixels.
inline constexpr engine::Size kFrameSizes[] = {{640, 960}, {640, 1136}, {640, 1386}};

inline PlayerOptions withPixels(engine::Size frameSize = kFrameSizes[0]) {
    return {.display = PlayerOptions::Display::Offscreen, .frameSize = frameSize};
}

/// Fails the test, and leaves it, when `statement` has not ended after two seconds. It is tried first in a
/// fresh run of the test in a process of its own, so that a loop that never ends stops there and fails at
/// once, and the test goes on to run it for its results only when it has ended.
#define ASSERT_ENDS(statement)                                                                               \
    GTEST_FLAG_SET(death_test_style, "threadsafe");                                                          \
    ASSERT_EXIT((alarm(2), statement, std::_Exit(0)), testing::ExitedWithCode(0), "")                        \
        << #statement << " never ends"
