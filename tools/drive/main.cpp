// Plays the game from a script: for tests, for screenshots, and to open what nothing in the game opens.
#include "drive/Opener.h"
#include "drive/Script.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

namespace {

using namespace drive;

/// False at the first failure.
bool play(Player& player, unsigned seed, std::istream& lines) {
    // One Script runs all the lines, so what a line sets up is still there for the lines after it.
    Script script(player, seed);
    int number = 1;
    // Blank lines count too, so the number in an error message matches the line in an editor.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // A line without an answer prints nothing. `std::endl` flushes, so a program that
            // reads the output through a pipe gets each answer before the next line runs.
            if (const auto answer = script.run(line))
                std::cout << *answer << std::endl;
        } catch (const Failure& failure) {
            // A failed line is reported on standard output, in order with the answers. An
            // exception of another type passes through to `main`, which prints it on standard
            // error.
            std::cout << "error: line " << number << ": " << failure.what() << std::endl;
            return false;
        }
    }
    // `getline` stops in the same way at the end of the input and at a read error; only `bad()`
    // tells them apart.
    if (lines.bad())
        throw Failure("cannot read the script");
    return true;
}

/// Plays the script, then ends the game, which may log an error too; 1 at the first failure.
int playToTheEnd(const PlayerOptions& options, std::istream& lines, bool window) {
    static std::string endingError; // The listener may outlive this call, if the player throws.
    engine::log::setListener([](engine::log::Level level, std::string_view line) {
        // Keeps the first error only, so a later one that follows from it does not hide it.
        if (level == engine::log::Level::Error && endingError.empty())
            endingError = line;
    });
    {
        // The inner block destroys the player before `endingError` is read, so an error logged
        // while the player is torn down still changes the exit code.
        Player player(options);
        if (!play(player, options.seed, lines))
            return 1;
        if (window)
            player.handOver();
    }
    if (endingError.empty())
        return 0;
    std::cout << "error: as the game ended: " << endingError << std::endl;
    return 1;
}

} // namespace

// The function try block turns an exception from anywhere in the body into a message and exit code
// 1.
int main(int argc, char** argv) try {
    PlayerOptions options;
    std::pair<int, int> size{640, 960};
    std::string file;
    bool window = false, list = false, verbose = false;

    CLI::App app("Plays Pet Clinic from a script, on a virtual clock.");
    app.add_option("--seed", options.seed, "Seeds all that is random");
    // The delimiter splits `800x600` into 800 and 600, and the range applies to both numbers.
    app.add_option("--size", size, "The window in pixels (640x960)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(32, 8192));
    app.add_option("--save-dir", options.saveFolder, "Keeps the save here, and not in a temporary folder");
    app.add_flag("--window", window, "Shows the play in real time, then leaves the mouse in control");
    app.add_flag("--verbose", verbose, "Shows the whole log");
    app.add_flag("--list", list, "Prints the names that `open` takes");
    app.add_option("script", file, "The script, or - for standard input");
    // The macro returns from `main` itself on a wrong option or on `--help`.
    CLI11_PARSE(app, argc, argv);

    // Comes before the script is opened, so `--list` works without one.
    if (list) {
        for (const auto& opener : allOpeners())
            std::cout << opener.name << '\n';
        return 0;
    }
    std::ifstream lines(file);
    // For `-` the state of the file stream does not matter, as `std::cin` is read instead. Without
    // a script the name is empty and the open fails, which leads to the hint about `--help`.
    if (file != "-" && !lines)
        throw Failure(file.empty() ? "give a script; see --help" : "cannot read " + file);

    engine::log::setVerbose(verbose);
    options.frameSize = {size.first, size.second};
    options.display = window ? PlayerOptions::Display::Window : PlayerOptions::Display::Offscreen;
    return playToTheEnd(options, file == "-" ? std::cin : lines, window);
} catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return 1;
}
