#include "bench/GameFigures.h"

#include "bench/Finish.h"
#include "drive/Opener.h"
#include "drive/Player.h"
#include "engine/backend/Backend.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/PictureCache.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace bench {

using namespace drive;
using namespace engine;

namespace {

/// In milliseconds, with the drawing.
double timeFrame(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    director().draw();
    backend().painter->present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void timePlay(benchmark::State& state, Player& player, const Opener& opener) {
    constexpr int kFramesPerStroke = 90;
    player.open("VQ_GameStart");
    player.open(opener.name);
    player.wait(5); // Past a count-down.
    std::vector<double> times;
    std::size_t textures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Strokes start along the bottom, where the tools are, and circle over the pet.
        const int frame = static_cast<int>(times.size());
        if (frame % kFramesPerStroke == 0) {
            player.up();
            player.down({32 + frame / kFramesPerStroke % 5 * 64, 50});
        }
        const Point finger{160 + 70 * std::cos(frame / 8.0), 250 + 70 * std::sin(frame / 8.0)};
        times.push_back(timeFrame([&] { player.move(finger, 0); }));
        textures = std::max(textures, Texture::totalBytes());
    }
    player.up();
    std::ranges::sort(times);
    state.counters["median_us"] = 1000 * times[times.size() / 2];
    state.counters["p99_us"] = 1000 * times[times.size() * 99 / 100];
    state.counters["textures_MB"] = static_cast<double>(textures) / (1 << 20);
}

void timeChange(benchmark::State& state, Player& player, const Opener& opener) {
    player.launch();
    showWidget();
    player.step();
    pictures().removeUnused();
    player.step();
    finishDrawing();
    // The opener's set-up writes land together with the frame's, as those of a tap that opens a scene do,
    // and not each in a commit of its own.
    double slowest = timeFrame([&] {
        saveFolder().beginFrame();
        opener.open(opener.usualNumber);
        player.step();
        saveFolder().endFrame();
    });
    for ([[maybe_unused]] auto iteration : state) {
        finishDrawing(); // Or a frame that draws into a texture waits for all those before it.
        slowest = std::max(slowest, timeFrame([&] { player.step(); }));
    }
    state.counters["slowest_ms"] = slowest;
}

void registerAll(const std::string& family, auto measure, Player& player, int frames) {
    for (const Opener& opener : allOpeners())
        benchmark::RegisterBenchmark((family + std::string(opener.name)).c_str(), measure, std::ref(player),
                                     opener)
            ->Iterations(frames)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

void registerFrames(Player& player) {
    registerAll("frame/", timePlay, player, 1200);
}

void registerSceneChanges(Player& player) {
    registerAll("change/", timeChange, player, 45);
}

} // namespace bench
