/*
 * Starts the built program as a separate process and judges it from outside, by its exit status,
 * standard output and standard error. The tests go through one helper, which puts the script in
 * the test's folder, runs the program there and reads back what it wrote. Files left by one run
 * are still there for the next run of the same test, and the check of saves depends on that.
 */
#include "drive/Opener.h"
#include "engine/TestPackage.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using namespace engine;
using testing::HasSubstr;

/// Runs the real program, in a folder of its own.
class CommandLine : public testing::Test {
protected:
    struct Result {
        int status;
        std::string output, log;
    };

    // The script reaches the program both as the file "script" and as standard input, so the
    // arguments may name the file or be "-". The environment text goes to env as it stands, so it
    // may hold assignments or "-u NAME" options.
    Result run(std::string_view arguments, std::string_view script = "", std::string_view environment = "") {
        folder.write("script", script);
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
        const auto here = std::filesystem::path(resources::locate("script")).parent_path();
        const int status = std::system(fmt::format("cd '{}' && env {} '{}' {} <script >output 2>log",
                                                   here.c_str(), environment, program.c_str(), arguments)
                                           .c_str());
        // A status of -1 means that the shell itself did not exit normally.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *resources::read("output"),
                *resources::read("log")};
    }

    TestPackage folder;
};

TEST_F(CommandLine, AnswersEachCommandAndStopsAtTheFirstFailure) {
    const auto result = run("script", "# a note\nset coins 3\n\nwait 0.1\nexpect coins 4\nwait 1\n");
    EXPECT_EQ(result.output, "ok\nok\nerror: line 5: coins is 3, not 4\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(CommandLine, TakesAShotOfTheSizeAskedForAndKeepsTheSave) {
    const auto first = run("--size 320x600 --save-dir saves -", "set pet \"Tom\"\nopen TitleBar\nshot a.png");
    EXPECT_EQ(first.status, 0) << first.output << first.log;
    const Image shot = decodeImage(resources::read("a.png").value()).value();
    EXPECT_EQ(Size(shot.width, shot.height), Size(320, 600));
    EXPECT_NE(shot.at(160, 590), colors::black);

    // This is a new process, so Tom can come only from the folder "saves". The run after it names
    // no such folder and must not find him.
    EXPECT_EQ(run("--save-dir saves -", "expect pet \"Tom\"").status, 0);
    EXPECT_EQ(run("-", "expect pet \"Tom\"").status, 1);
}

TEST_F(CommandLine, ASeedReplaysExactly) {
    const auto play = [&](int seed) {
        const auto result = run(fmt::format("--seed {} -", seed), "open DropDiamondNode\nmonkey 60\nstate");
        EXPECT_EQ(result.status, 0) << result.output << result.log;
        return result.output;
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST_F(CommandLine, ListsEveryNameOnce) {
    const std::string list = "\n" + run("--list").output;
    for (const auto& opener : drive::allOpeners()) {
        // Newlines on both sides match a whole line, so a name inside a longer one does not count.
        const std::string line = fmt::format("\n{}\n", opener.name);
        EXPECT_THAT(list, HasSubstr(line));
        EXPECT_EQ(list.find(line), list.rfind(line)) << opener.name;
    }
}

TEST_F(CommandLine, SaysWhyItCannotPlay) {
    const struct {
        const char *arguments, *environment, *reason;
    } cases[] = {
        {"", "", "give a script"},
        {"absent.play", "", "cannot read absent.play"},
        {".", "", "cannot read"},
        {"--size 0x0 -", "", "--size"},
        {"--window -", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "There is no display"},
        {"-", "SDL_VIDEO_EGL_DRIVER=absent.so SDL_VIDEO_GL_DRIVER=absent.so", "OpenGL is not available"},
    };
    for (const auto& [arguments, environment, reason] : cases) {
        const auto result = run(arguments, "wait 1", environment);
        // Above 0 rules out both success and the -1 of a shell that was killed.
        EXPECT_GT(result.status, 0) << reason;
        EXPECT_EQ(result.output, "");
        EXPECT_THAT(result.log, HasSubstr(reason));
    }
}

} // namespace
