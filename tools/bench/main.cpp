// Times whole frames of sprites, through the engine and without it; the difference is what the engine costs.
// With `frames`, `changes` or `launch` it times the game itself, which needs a process of its own.
#include "bench/EngineSwarm.h"
#include "bench/Finish.h"
#include "bench/GameFigures.h"
#include "bench/Launch.h"
#include "bench/RawSwarm.h"
#include "bench/Swarm.h"
#include "drive/Player.h"
#include "engine/backend/Backend.h"

#include <benchmark/benchmark.h>
#include <iostream>

namespace {

using namespace bench;
using namespace engine;

template <class Swarm>
void timeFrames(benchmark::State& state) {
    Swarm swarm(static_cast<int>(state.range(0)));
    int frame = 0;
    const auto show = [&] {
        swarm.draw(frame++);
        backend().painter->present();
        finishDrawing();
    };
    show(); // The first frame grows buffers and compiles shaders.
    for ([[maybe_unused]] auto iteration : state)
        show();
}

template <class Swarm>
Image sampleFrame() {
    Swarm swarm(300);
    swarm.draw(7);
    return backend().painter->read();
}

/// The times can only be compared if the pictures are the same. Rounding may move a pixel on an edge.
bool drawAlike() {
    const Image ours = sampleFrame<EngineSwarm>();
    const Image bare = sampleFrame<RawSwarm>();
    std::size_t painted = 0, different = 0;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        const Color a = ours.pixels[i], b = bare.pixels[i];
        painted += a != colors::black;
        different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
    }
    return different < painted / 1000;
}

/// A window if there is a display, and otherwise GL without one.
bool openBackend(std::string& problem) {
    for (const bool offscreen : {false, true}) {
        const WindowOptions options{
            .title = "Bench", .frameSize = kFrameSize, .offscreen = offscreen, .vsync = false, .mute = true};
        if (auto opened = sdlBackend(options, problem)) {
            backend() = std::move(*opened);
            return true;
        }
    }
    return false;
}

int timeSprites() {
    if (std::string problem; !openBackend(problem)) {
        std::cerr << problem << '\n';
        return 1;
    }
    if (!drawAlike()) {
        std::cerr << "The engine and the bare call draw different pictures.\n";
        return 1;
    }
    for (const int count : {1000, 10000})
        for (auto* run : {benchmark::RegisterBenchmark("sprites/engine", timeFrames<EngineSwarm>),
                          benchmark::RegisterBenchmark("sprites/raw", timeFrames<RawSwarm>)})
            run->Arg(count)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

int timeGame(drive::PlayerOptions::Display display, void (*registerAll)(drive::Player&)) {
    drive::Player player({.display = display, .frameSize = {640, 1386}, .drawsEveryFrame = true});
    registerAll(player);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using enum drive::PlayerOptions::Display;
    benchmark::Initialize(&argc, argv);
    const std::string_view subject = argc == 1 ? "sprites" : argc == 2 ? argv[1] : "";
    if (subject == "sprites")
        return timeSprites();
    if (subject == "frames")
        return timeGame(None, registerFrames);
    if (subject == "changes")
        return timeGame(Offscreen, registerSceneChanges);
    if (subject == "launch") {
        registerLaunches();
        return benchmark::RunSpecifiedBenchmarks() == 0;
    }
    std::cerr << "Usage: bench [sprites | frames | changes | launch] [--benchmark_filter=...]\n";
    return 2;
}
