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

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <optional>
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
        if (const char* set = std::getenv("TMPDIR"))
            before_ = set;
        std::string path = std::filesystem::temp_directory_path() / "pet-clinic-XXXXXX";
        if (mkdtemp(path.data())) {
            folder_ = std::move(path);
            setenv("TMPDIR", folder_.c_str(), 1);
        }
    }
    OwnTemporaryFolders(const OwnTemporaryFolders&) = delete;
    OwnTemporaryFolders& operator=(const OwnTemporaryFolders&) = delete;
    ~OwnTemporaryFolders() {
        if (folder_.empty())
            return;
        if (before_)
            setenv("TMPDIR", before_->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::optional<std::string> before_;
    std::string folder_;
};

/// Fails the test, and leaves it, when `statement` has not ended after two seconds. It is tried first in a
/// fresh run of the test in a process of its own, so that a loop that never ends stops there and fails at
/// once, and the test goes on to run it for its results only when it has ended. The `switch` gives the folder
/// a scope that holds the assertion, where an `if` would leave an ambiguous `else`.
#define ASSERT_ENDS(statement)                                                                               \
    GTEST_FLAG_SET(death_test_style, "threadsafe");                                                          \
    switch (const OwnTemporaryFolders ownTemporaryFolders; 0)                                                \
    case 0:                                                                                                  \
    default:                                                                                                 \
        ASSERT_EXIT((alarm(2), statement, std::_Exit(0)), testing::ExitedWithCode(0), "")                    \
            << #statement << " never ends"
