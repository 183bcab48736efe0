/*
 * Runs the main loop in real time and counts the frames and steps that come out when a scene
 * stalls, a quit is asked for or the window is minimised. Scenes steer the loop from inside their
 * own draw, by sleeping, asking to quit or ending the game. In the last test a window and a
 * painter share one record: the window says when it is hidden, and the painter counts frames by
 * that.
 */
#include "engine/scene/Application.h"

#include "engine/backend/Backend.h"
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
        // Noted before the sleep, so the steps that make up for the stall fall between the first
        // two entries.
        frames.push_back(director().stepCount());
        if (frames.size() == 1)
            std::this_thread::sleep_for(400ms);
        if (frames.size() == 12)
            director().end();
    }
};

/// Runs a scene of that kind.
template <class Kind>
class Game : public Application {
public:
    Ref<Kind> scene = make<Kind>();

private:
    bool didFinishLaunching() override {
        // The game keeps its own reference to the scene, so a test can read the scene's counts
        // after the run.
        director().runScene(scene);
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

TEST(MainLoop, CatchesUpOnlyALittleAfterAStallAndNeverRunsAhead) {
    Game<StallingScene> game;
    ASSERT_TRUE(game.launch());
    // Taken after the launch, so that the time spent launching does not loosen the limit below.
    const auto start = std::chrono::steady_clock::now();
    game.run();
    const std::chrono::duration<double> unstalled = std::chrono::steady_clock::now() - start - 400ms;

    const auto& frames = game.scene->frames;
    // The stall of 0.4 s is worth 24 steps at 60 a second, but the loop makes up just 5 and drops
    // the rest.
    EXPECT_EQ(frames[1] - frames[0], 5);
    // After the stall, steps may not outrun real time. The 1 allows for a step begun but not yet
    // full.
    EXPECT_LE(frames.back() - frames[1], unstalled.count() * kStepsPerSecond + 1);
}

/// Asks the loop to quit in its third frame, as a host that closes the game might, and ends the game in its
/// sixth.
class QuittingScene : public Scene {
public:
    int frames = 0;

private:
    void draw(Canvas&, const Transform&) override {
        ++frames;
        // Asks from another thread, as requestQuit must allow. The join makes sure that the
        // request is in before this frame ends, so the run stops at exactly 3 frames.
        if (frames == 3)
            std::thread(Application::requestQuit).join();
        if (frames == 6)
            director().end();
    }
};

TEST(MainLoop, AQuitRequestEndsTheRunThatFollowsItAndNoOther) {
    Game<QuittingScene> game;
    ASSERT_TRUE(game.launch());
    // The request is static and belongs to no run: the first run uses it up without drawing a
    // frame, and it must not carry over to the second.
    Application::requestQuit();
    game.run();
    EXPECT_EQ(game.scene->frames, 0) << "a request before the run ends it at once";
    game.run();
    EXPECT_EQ(game.scene->frames, 3) << "a request in the run ends it";
    game.run();
    EXPECT_EQ(game.scene->frames, 6) << "the next run plays until the game ends";
    EXPECT_TRUE(director().hasEnded());
}

/// What a window that is minimised at once, and restored after five naps, saw of the loop.
struct Minimising {
    // Set by the window as it sends its events, not by the loop, so the frames are sorted by what
    // the window knows.
    bool hidden = false;
    std::vector<double> naps; ///< Those while minimised.
    int framesHidden = 0, framesShown = 0;
};

class MinimisingWindow : public Window {
public:
    explicit MinimisingWindow(Minimising& seen) : seen_(seen) {}

    Size frameSize() const override { return {640, 960}; }
    // Sends Background on the first poll, Foreground after five naps and Quit after three frames
    // shown. The naps are kept, so the first condition cannot hold again. A loop that did not wait
    // while hidden would not be restored.
    void poll(std::vector<WindowEvent>& events) override {
        if (seen_.naps.empty() && !seen_.hidden)
            events.emplace_back(Lifecycle::Background);
        else if (seen_.naps.size() == 5 && seen_.hidden)
            events.emplace_back(Lifecycle::Foreground);
        else if (seen_.framesShown == 3)
            events.emplace_back(Lifecycle::Quit);
        if (!events.empty() && std::holds_alternative<Lifecycle>(events.back()))
            seen_.hidden = std::get<Lifecycle>(events.back()) == Lifecycle::Background;
    }
    // Really sleeps, so that the time in the background passes and the loop could wrongly count it
    // as owed. Waits between shown frames are not noted.
    void wait(double seconds) override {
        if (seen_.hidden)
            seen_.naps.push_back(seconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

private:
    Minimising& seen_;
};

/// Counts the frames that it is given, minimised or not.
class CountingPainter : public Painter {
public:
    // Owns the painter that it wraps and passes it all the work except present, which just counts.
    CountingPainter(Minimising& seen, std::unique_ptr<Painter> painter)
        : seen_(seen), painter_(std::move(painter)) {}

    std::unique_ptr<Surface> upload(const Image& image) override { return painter_->upload(image); }
    std::unique_ptr<Surface> createTarget(int width, int height) override {
        return painter_->createTarget(width, height);
    }
    void setTarget(Surface* target) override { painter_->setTarget(target); }
    void setClip(std::optional<Rect> clip) override { painter_->setClip(clip); }
    void clear(Color colour) override { painter_->clear(colour); }
    void draw(Surface* surface, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override {
        painter_->draw(surface, blend, vertices, indices);
    }
    Image read() override { return painter_->read(); }
    void present() override { ++(seen_.hidden ? seen_.framesHidden : seen_.framesShown); }

private:
    Minimising& seen_;
    std::unique_ptr<Painter> painter_;
};

TEST(MainLoop, DrawsNothingAndSleepsWhileMinimisedAndDrawsAgainWhenRestored) {
    Minimising seen;
    // Must come before the launch, and in this order: the backend is replaced whole, then its
    // window, and then its own painter is moved into the one that counts.
    backend() = nullBackend();
    backend().window = std::make_unique<MinimisingWindow>(seen);
    backend().painter = std::make_unique<CountingPainter>(seen, std::move(backend().painter));
    Game<Scene> game; // It keeps animating, as a careless one might: the loop itself must stop drawing.
    ASSERT_TRUE(game.launch());
    const auto steps = director().stepCount();
    game.run();

    EXPECT_EQ(seen.framesHidden, 0);
    EXPECT_EQ(seen.framesShown, 3);
    EXPECT_EQ(seen.naps.size(), 5u);
    // Each nap must last at least 0.05 s, so a hidden game wakes at most 20 times a second.
    for (const double nap : seen.naps)
        EXPECT_GE(nap, 0.05) << "it spins";
    // Five naps of 0.05 s or more come to at least 15 steps. Allowing 4 for three frames shows
    // that the loop forgets that time.
    EXPECT_LE(director().stepCount() - steps, 3 + 1) << "the background's time is owed";
}

} // namespace
} // namespace engine
