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
#include "support/ScopedEnvironment.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

using namespace drive;

/// The shortest, a usual and the tallest window, in pixels.
inline constexpr engine::Size kFrameSizes[] = {{640, 960}, {640, 1136}, {640, 1386}};

inline PlayerOptions withPixels(engine::Size frameSize = kFrameSizes[0]) {
    return {.display = PlayerOptions::Display::Offscreen, .frameSize = frameSize};
}

/// While it lives, temporary folders are made in one of its own, which it removes with all in it. The run of
/// a test that `ASSERT_ENDS` starts in a process of its own ends at once, without ending its player, and so
/// leaves the player's folder behind: there, inside this one.
class OwnTemporaryFolders {
public:
    OwnTemporaryFolders() {
        std::string path = std::filesystem::temp_directory_path() / "pet-clinic-XXXXXX";
        if (mkdtemp(path.data())) {
            folder_ = std::move(path);
            environment_.set("TMPDIR", folder_);
        }
    }
    ~OwnTemporaryFolders() {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
    ScopedEnvironment environment_;
};

/// What `ASSERT_ENDS` changes while it runs, and puts back when it is done: the temporary folders and the
/// way that gtest runs a test in a process of its own.
class EndingCheck {
public:
    EndingCheck() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    EndingCheck(const EndingCheck&) = delete;
    EndingCheck& operator=(const EndingCheck&) = delete;
    ~EndingCheck() { GTEST_FLAG_SET(death_test_style, style_); }

private:
    const std::string style_ = GTEST_FLAG_GET(death_test_style);
    const OwnTemporaryFolders folders_;
};

/// Fails the test, and leaves it, when `statement` has not ended after two seconds. It is tried first in a
/// fresh run of the test in a process of its own, so that a loop that never ends stops there and fails at
/// once, and the test goes on to run it for its results only when it has ended. It is one statement, which
/// takes a message with `<<`; the `switch` gives what it changes a scope that holds the assertion, where an
/// `if` would leave an ambiguous `else`.
#define ASSERT_ENDS(statement)                                                                               \
    switch (const EndingCheck endingCheck; 0)                                                                \
    case 0:                                                                                                  \
    default:                                                                                                 \
        ASSERT_EXIT((alarm(2), statement, std::_Exit(0)), testing::ExitedWithCode(0), "")                    \
            << #statement << " never ends"
