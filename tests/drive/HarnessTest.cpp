// What every suite leans on: an error that a game logs as it ends fails the test that made the game, and
// `ASSERT_ENDS` behaves as one statement.
#include "engine/backend/Backend.h"
#include "engine/io/Disk.h"
#include "engine/scene/Texture.h"
#include "support/Play.h"

#include <sys/wait.h>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

/// The tests that the one below runs, each in a process of its own. They are made only there.
const struct {
    const char* name;
    void (*run)();
} kEndings[] = {
    {"KeepsAPictureAfterItsPlayer",
     [] {
         engine::Ref<Texture> kept;
         Player player(withPixels());
         kept = Texture::fromImage(Image::filled(4, 4, colors::white));
     }},
    {"KeepsAPictureAfterItsGame",
     [] {
         std::string problem;
         backend() = sdlBackend({.frameSize = {64, 96}, .offscreen = true, .mute = true}, problem).value();
         static engine::Ref<Texture> kept;
         kept = Texture::fromImage(Image::filled(4, 4, colors::white));
     }},
    {"KeepsNothing", [] { Player player(withPixels()); }},
};

constexpr const char* kEndingVariable = "PETCLINIC_ENDING";

const bool registered = [] {
    const char* chosen = std::getenv(kEndingVariable);
    for (const auto& ending : kEndings)
        if (chosen && ending.name == std::string_view(chosen))
            RegisterTest("Ending", ending.name, nullptr, nullptr, __FILE__, __LINE__, [run = ending.run] {
                struct Run : Test {
                    explicit Run(void (*run)()) : run_(run) {}
                    void TestBody() override { run_(); }
                    void (*run_)();
                };
                return static_cast<Test*>(new Run(run));
            });
    return true;
}();

TEST(FreshGame, AnErrorLoggedAsATestsGameEndsFailsThatTest) {
    const OwnTemporaryFolders folders;
    const std::string output = std::filesystem::temp_directory_path() / "output";
    const struct {
        const char* ending;
        bool fails;
    } cases[] = {
        {"KeepsAPictureAfterItsPlayer", true},
        {"KeepsAPictureAfterItsGame", true},
        {"KeepsNothing", false},
    };
    for (const auto& [ending, fails] : cases) {
        SCOPED_TRACE(ending);
        const int status = std::system(fmt::format("{}={} /proc/{}/exe --gtest_filter=Ending.{} >{} 2>&1",
                                                   kEndingVariable, ending, getpid(), ending, output)
                                           .c_str());
        ASSERT_TRUE(WIFEXITED(status));
        const std::string said = Disk::read(output).value_or("");
        EXPECT_EQ(WEXITSTATUS(status), fails ? 1 : 0) << said;
        EXPECT_THAT(said, HasSubstr(fails ? "logged: pictures that outlive their painter: 1" : "1 test"));
    }
}

TEST(AssertEnds, IsOneStatementThatLeavesTheDeathTestStyleAsItFoundIt) {
    GTEST_FLAG_SET(death_test_style, "fast");
    int elses = 0;
    for (int never = 0; never < 0; ++never)
        ASSERT_ENDS(std::_Exit(1)) << "with a message";
    if (elses > 0)
        ASSERT_ENDS(std::_Exit(1));
    else
        ++elses;
    EXPECT_EQ(elses, 1);
    EXPECT_EQ(GTEST_FLAG_GET(death_test_style), "fast");
    ASSERT_ENDS(std::this_thread::yield());
    EXPECT_EQ(GTEST_FLAG_GET(death_test_style), "fast");
}

} // namespace
