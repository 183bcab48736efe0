#include "engine/scene/Application.h"

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Stalls in its first frame, and ends the game after a few more.
class StallingScene : public Scene {
public:
    /// The director's step count at each frame.
    std::vector<std::int64_t> frames;

private:
    void draw(Canvas&, const Transform&) override {
        frames.push_back(director().stepCount());
        if (frames.size() == 1)
            std::this_thread::sleep_for(400ms);
        if (frames.size() == 12)
            director().end();
    }
};

class Game : public Application {
public:
    Ref<StallingScene> scene = make<StallingScene>();

private:
    bool didFinishLaunching() override {
        director().runScene(scene);
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

TEST(MainLoop, CatchesUpOnlyALittleAfterAStallAndNeverRunsAhead) {
    Game game;
    ASSERT_TRUE(game.launch());
    const auto start = std::chrono::steady_clock::now();
    game.run();
    const std::chrono::duration<double> unstalled = std::chrono::steady_clock::now() - start - 400ms;

    const auto& frames = game.scene->frames;
    EXPECT_EQ(frames[1] - frames[0], 5);
    EXPECT_LE(frames.back() - frames[1], unstalled.count() * kStepsPerSecond + 1);
}

} // namespace
} // namespace engine
