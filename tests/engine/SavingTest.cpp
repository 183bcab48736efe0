/*
 * Checks that a save is all or nothing. A Game opens a folder with its store, and a save changes
 * the store and two files within one frame, so that a single string of three digits shows whether
 * they still belong together. Tests set a gate on the folder's disk to count operations, to fail
 * one or to die at one, then open the folder again and compare the string. Others damage the
 * stored bytes directly.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// One start of the game on a folder.
struct Game {
    explicit Game(const fs::path& path) : opened(folder.open(path.string())) {}

    /// Changes the store and two files in one frame.
    void save(int version) {
        folder.beginFrame();
        values.setInt("coins", version);
        values.flush();
        folder.write("book.plist", std::to_string(version));
        folder.write("pages/1.jpg", std::to_string(version));
        folder.endFrame();
    }

    /// The three versions, as "111".
    std::string state() const {
        return std::to_string(values.getInt("coins")) + folder.read("book.plist").value_or("-") +
               folder.read("pages/1.jpg").value_or("-");
    }

    // The order of these members matters: the folder is made first, then opened, and only then is
    // the store made on it. They are destroyed the other way round, so the store never outlives
    // its folder.
    SaveFolder folder;
    bool opened;
    Store values{folder};
};

class Saving : public Test {
protected:
    ~Saving() override { fs::remove_all(path); }

    void startOver() {
        fs::remove_all(path);
        Game(path).save(1);
    }

    /// How many file operations a save takes.
    int countOperations() {
        startOver();
        int count = 0;
        Game game(path);
        // The gate is set after the folder is opened, so only the save is counted. The count is
        // never zero when returned, which lets each operation through.
        game.folder.disk().setGate([&] { return ++count; });
        game.save(2);
        return count;
    }

    void overwrite(std::string_view name, std::string_view bytes) {
        Disk disk;
        disk.setDurable(false);
        disk.write(path / name, bytes);
    }

    fs::path path = fs::temp_directory_path() / fmt::format("saves-{}", getpid());
};

TEST_F(Saving, DeathAtAnyOperationLeavesAllOfTheOldOrAllOfTheNew) {
    std::vector<std::string> found;
    for (int stop = 0, count = countOperations(); stop < count; ++stop) {
        startOver();
        const pid_t child = fork();
        if (child == 0) {
            Game game(path);
            // Lets the first `stop` operations through and dies before the next: with 2, the third
            // one kills the child.
            game.folder.disk().setGate([left = stop]() mutable { return left-- > 0 || raise(SIGKILL); });
            game.save(2);
            // Reached only if the gate never fired, and then the parent's check for a signal
            // fails. Leaving this way runs no destructors, so the child does not remove the folder
            // the parent is about to read.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        found.push_back(Game(path).state());
    }
    // Sorted means that the result changes from old to new at one point and never goes back.
    EXPECT_TRUE(std::ranges::is_sorted(found));
    EXPECT_THAT(std::set(found.begin(), found.end()), ElementsAre("111", "222"));
}

TEST_F(Saving, AnErrorAtAnyOperationTearsNothingAndIsTriedAgain) {
    for (int stop = 0, count = countOperations(); stop < count; ++stop) {
        for (const bool playsOn : {false, true}) {
            SCOPED_TRACE(stop);
            startOver();
            {
                Game game(path);
                // Fails one operation only: with 1, the gate sees 1, 0, -1, and just the second is
                // refused.
                game.folder.disk().setGate([left = stop]() mutable { return left-- != 0; });
                game.save(2);
                EXPECT_EQ(game.state(), "222");
                for (int frame = 0; playsOn && frame < 2 * kStepsPerSecond; ++frame) {
                    game.folder.beginFrame();
                    game.folder.endFrame();
                }
            }
            // After two seconds of further frames the save must have gone through. Without them,
            // either version will do as long as it is whole.
            EXPECT_THAT(Game(path).state(), AnyOf(playsOn ? "222" : "111", "222"));
        }
    }
}

TEST_F(Saving, WritesWaitForTheEndOfTheFrameAndOnlyIfChanged) {
    startOver();
    Game game(path);
    int operations = 0;
    game.folder.disk().setGate([&] { return ++operations; });
    game.save(1);
    game.folder.beginFrame();
    game.folder.write("screen.png", "picture");
    // The frame is still open, so even a flush reaches no disk, while the folder already answers
    // for the waiting file.
    game.folder.flush();
    EXPECT_TRUE(game.folder.exists("screen.png"));
    EXPECT_EQ(operations, 0);

    game.values.setInt("coins", 5);
    EXPECT_TRUE(game.folder.commitNow("screen.png"));
    EXPECT_EQ(Disk::read(path / "screen.png"), "picture");
    EXPECT_THAT(*Disk::read(path / Store::kFileName), Not(HasSubstr("\"5\"")));
}

TEST_F(Saving, OneGameAtATimeHoldsAFolder) {
    {
        const Game first(path);
        EXPECT_FALSE(Game(path).opened);
    }
    EXPECT_TRUE(Game(path).opened);
}

TEST_F(Saving, ValuesComeBackAsTheyWereSet) {
    // The string is given its length of 16 bytes because it holds a zero byte, at which a plain
    // literal would end.
    const Store::Values values{{"flag", true},
                               {"least", std::int64_t{INT_MIN}},
                               {"third", 1.0 / 3},
                               {"", ""},
                               {"a \"key\"\n", std::string("100%n\r\n\\ \"猫\"\0!", 16)}};
    {
        Game game(path);
        for (const auto& [key, value] : values)
            game.values.set(key, value);
        game.values.flush();
    }
    const Game game(path);
    EXPECT_EQ(game.values.values(), values);
    EXPECT_EQ(game.values.getInt("flag", 7), 7);
    EXPECT_EQ(game.values.getString("least", "none"), "none");
}

TEST_F(Saving, TheGoodCopyTakesOverFromAStoreDamagedAnywhere) {
    startOver();
    const std::string sound = *Disk::read(path / Store::kFileName);
    // Each round flips one bit of byte i and also cuts the file off before it.
    for (std::size_t i = 0; i + 1 < sound.size(); ++i) {
        std::string flipped = sound;
        flipped[i] ^= 4;
        for (const std::string& damaged : {flipped, sound.substr(0, i)}) {
            overwrite(Store::kFileName, damaged);
            EXPECT_EQ(Game(path).state(), "111") << damaged;
        }
    }
    EXPECT_TRUE(fs::exists(path / "store.txt.damaged"));
    for (const char* name : {"store.txt", "book.plist"})
        fs::remove(path / name);
    EXPECT_EQ(Game(path).state(), "111");
}

TEST_F(Saving, WithBothCopiesDamagedTheWholeLinesAreKept) {
    {
        Game game(path);
        for (const char* key : {"first", "second", "third"})
            game.values.setInt(key, 11);
        game.values.flush();
    }
    std::string bytes = *Disk::read(path / Store::kFileName);
    // Turns the second value from 11 into 91. The line still looks well formed, yet it must be
    // dropped while its neighbours stay.
    bytes[bytes.find("\"11\"", bytes.find("second")) + 1] = '9';
    overwrite("store.txt", bytes);
    overwrite("store.txt.good", "");
    EXPECT_THAT(Game(path).values.values(), ElementsAre(testing::Key("first"), testing::Key("third")));
    EXPECT_THAT(Game(path).values.values(), SizeIs(2)) << "even if that start never got to save";
}

} // namespace
