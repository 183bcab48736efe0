#include "engine/scene/Application.h"

#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/Director.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> quitRequested;

/// Turns real time into whole steps.
class Pacer {
public:
    int takeDueSteps() {
        const auto now = Clock::now();
        const double passed = std::chrono::duration<double>(now - std::exchange(last_, now)).count();
        owed_ = std::min(owed_ + passed * kStepsPerSecond, kMaxCatchUp);
        const int due = static_cast<int>(owed_ + kEarliness);
        owed_ -= due;
        return due;
    }

    double secondsToNextStep() const { return (1 - owed_) / kStepsPerSecond; }

private:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the game goes on from where it was, rather than rushing.
    static constexpr double kMaxCatchUp = 5;
    /// A step may come this much early, so that a 60 Hz display's jitter still gives one step a frame.
    static constexpr double kEarliness = 0.25;

    Clock::time_point last_ = Clock::now();
    double owed_ = 1;
};

/// Runs `work` so that all it writes is saved together.
template <class Work>
void asOneFrame(Work work) {
    saveFolder().beginFrame();
    work();
    saveFolder().endFrame();
}

} // namespace

bool Application::launch() {
    bool launched = false;
    asOneFrame([&] { launched = didFinishLaunching(); });
    if (launched)
        director().step();
    return launched;
}

void Application::handle(const WindowEvent& event) {
    const auto* lifecycle = std::get_if<Lifecycle>(&event);
    if (!lifecycle)
        return director().post(event);
    if (*lifecycle == Lifecycle::Quit)
        return director().end();
    const bool hidden = *lifecycle == Lifecycle::Background;
    background_ = hidden;
    backend().speaker->setEffectsPaused(hidden);
    asOneFrame([&] { hidden ? didEnterBackground() : willEnterForeground(); });
}

void Application::requestQuit() {
    quitRequested = true;
}

void Application::run() {
    constexpr double kBackgroundNap = 0.1; // How long a quit request may go unnoticed.
    Window& window = *backend().window;
    std::vector<WindowEvent> events;
    Pacer pacer;
    bool shown = false;
    while (!director().hasEnded() && !quitRequested) {
        events.clear();
        window.poll(events);
        for (const auto& event : events)
            handle(event);

        if (background_) {
            window.wait(kBackgroundNap);
            pacer.takeDueSteps(); // The time spent there is not owed.
            continue;
        }
        const int steps = pacer.takeDueSteps();
        if (steps == 0 || !director().isAnimating()) {
            window.wait(director().isAnimating() ? pacer.secondsToNextStep() : kBackgroundNap);
            continue;
        }
        for (int i = 0; i < steps; ++i)
            director().step();
        director().draw();
        backend().painter->present();
        if (!std::exchange(shown, true))
            log::info("the first frame is shown");
    }
    quitRequested = false; // It ends this run alone.
    saveFolder().flush();
}

void endGame() {
    director().takeDown();
    // A service's destructor lets go of objects, and an object's may use a service, which is then made anew.
    for (Object::collect(); services::count() > 0; Object::collect())
        services::end();
    backend() = nullBackend();
}

} // namespace engine
