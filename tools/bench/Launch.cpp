/*
 * Times a command from its start until its output says that the first frame is shown, then kills
 * it.
 */
#include "bench/Launch.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>

namespace bench {
namespace {

/// Both commands log their first frame. The shell says its process id first, so that they can be stopped.
void timeLaunch(benchmark::State& state, const std::string& command) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        // exec keeps the shell's process id, so the number that echo prints is the command's own.
        // 2>&1 brings what it logs to stderr into the pipe.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(
            popen(("echo $$; exec " + command + " 2>&1").c_str(), "r"), pclose);
        char line[512];
        const int process = output && std::fgets(line, sizeof line, output.get()) ? std::atoi(line) : 0;
        bool shown = false;
        while (process > 0 && !shown && std::fgets(line, sizeof line, output.get()))
            shown = std::strstr(line, "the first frame is shown");
        if (!shown)
            return state.SkipWithError("no frame was shown; is there a display?");
        // Set before the kill, so that the time for stopping the process is not counted.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Must come before output is destroyed, because pclose waits for the process to end.
        kill(process, SIGKILL);
    }
}

} // namespace

void registerLaunches() {
    for (const auto& [name, command] :
         {std::pair{"launch/game", GAME_COMMAND}, {"launch/bare", BARE_COMMAND}})
        benchmark::RegisterBenchmark(name, timeLaunch, command)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
}

} // namespace bench
