// What every suite leans on: an error that a test does not take fails it, even one that its game logs as it
// ends, and `ASSERT_ENDS` behaves as one statement.
#include "engine/TestPackage.h"
#include "engine/backend/Backend.h"
#include "engine/io/Disk.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Texture.h"
#include "support/LoggedErrors.h"
#include "support/Play.h"

#include <sys/wait.h>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

/// The tests that the one below runs, each in a process of its own. They are made only there.
const struct {
    // The name serves three times: as the value of the variable, as the name of the registered
    // test and in its filter.
    const char* name;
    void (*run)();
} kChildTests[] = {
    {"KeepsAPictureAfterItsPlayer",
     [] {
         // Declared before the player, so destroyed after it: the picture is still held when the
         // player goes.
         engine::Ref<Texture> kept;
         Player player(withPixels());
         kept = Texture::fromImage(Image::filled(4, 4, colors::white));
     }},
    {"KeepsAPictureAfterItsGame",
     [] {
         std::string problem;
         backend() = sdlBackend({.frameSize = {64, 96}, .offscreen = true, .mute = true}, problem).value();
         // Static, so the picture is still held after the body returns.
         static engine::Ref<Texture> kept;
         kept = Texture::fromImage(Image::filled(4, 4, colors::white));
     }},
    {"KeepsNothing", [] { Player player(withPixels()); }},
    {"ReadsADamagedFileOfItsPackage",
     [] {
         TestPackage package;
         package.write("bad.plist", "<plist>");
         // The result is dropped, so the logged error is the one sign that the load failed.
         loadPropertyList("bad.plist");
     }},
    {"ReadsADamagedFileOfItsPackageAndTakesTheError",
     [] {
         TestPackage package;
         package.write("bad.plist", "<plist>");
         const LoggedErrors logged;
         loadPropertyList("bad.plist");
     }},
};

constexpr const char* kChildVariable = "PETCLINIC_CHILD_TEST";

// Runs while the program's globals are set up, before googletest starts its tests. In an ordinary
// run the variable is unset, so nothing is registered; in a child process just the test that it
// names is.
const bool registered = [] {
    const char* chosen = std::getenv(kChildVariable);
    for (const auto& child : kChildTests)
        if (chosen && child.name == std::string_view(chosen))
            RegisterTest("Child", child.name, nullptr, nullptr, __FILE__, __LINE__, [run = child.run] {
                struct Run : Test {
                    explicit Run(void (*run)()) : run_(run) {}
                    void TestBody() override { run_(); }
                    void (*run_)();
                };
                // Googletest takes the fixture class from the type returned here. Test, not Run,
                // keeps one fixture class for the whole suite.
                return static_cast<Test*>(new Run(run));
            });
    return true;
}();

TEST(FreshGame, AnErrorThatTheTestDoesNotTakeFailsItEvenAsItsGameEnds) {
    const OwnTemporaryFolders folders;
    const std::string output = std::filesystem::temp_directory_path() / "output";
    const struct {
        const char* test;
        const char* failure; ///< Null if it passes.
    } cases[] = {
        {"KeepsAPictureAfterItsPlayer", "logged: pictures that outlive their painter: 1"},
        {"KeepsAPictureAfterItsGame", "logged: pictures that outlive their painter: 1"},
        {"KeepsNothing", nullptr},
        {"ReadsADamagedFileOfItsPackage", "logged: bad.plist is not a property list"},
        {"ReadsADamagedFileOfItsPackageAndTakesTheError", nullptr},
    };
    for (const auto& [test, failure] : cases) {
        SCOPED_TRACE(test);
        // The path holds this process's number because "self" would mean the shell, or its child,
        // that opens it. This process lives until the command is done, as std::system waits for
        // it.
        const int status = std::system(fmt::format("{}={} /proc/{}/exe --gtest_filter=Child.{} >{} 2>&1",
                                                   kChildVariable, test, getpid(), test, output)
                                           .c_str());
        ASSERT_TRUE(WIFEXITED(status));
        const std::string said = Disk::read(output).value_or("");
        // Googletest's own status for a failed test is 1, so a child that crashes does not pass
        // for one that failed as expected.
        EXPECT_EQ(WEXITSTATUS(status), failure ? 1 : 0) << said;
        // A filter that matches nothing could also end with 0. "1 test" proves that the child test
        // was registered and ran.
        EXPECT_THAT(said, HasSubstr(failure ? failure : "1 test"));
    }
}

TEST(AssertEnds, IsOneStatementThatLeavesTheDeathTestStyleAsItFoundIt) {
    GTEST_FLAG_SET(death_test_style, "fast");
    int elses = 0;
    // The loop has no rounds and no braces, so whatever part of the macro fell outside its first
    // statement would run here.
    for (int never = 0; never < 0; ++never)
        ASSERT_ENDS(std::_Exit(1)) << "with a message";
    // Without braces, this compiles only if the macro is one statement, and the count shows that
    // the else belongs to this if and not to one inside the macro.
    if (elses > 0)
        ASSERT_ENDS(std::_Exit(1));
    else
        ++elses;
    EXPECT_EQ(elses, 1);
    EXPECT_EQ(GTEST_FLAG_GET(death_test_style), "fast");
    // Unlike the two uses above, this one is reached, so the check after it sees the style once
    // the macro has really run.
    ASSERT_ENDS(std::this_thread::yield());
    EXPECT_EQ(GTEST_FLAG_GET(death_test_style), "fast");
}

} // namespace
