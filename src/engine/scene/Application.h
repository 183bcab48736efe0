// What the engine runs: the game's side of launching, backgrounding and quitting, and the main loop.
#pragma once

#include "engine/backend/Window.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Runs `didFinishLaunching` and a first step, and saves what they wrote. False if the launch failed.
    bool launch();
    /// Takes an event of the window, or of a tool that stands in for it.
    void handle(const WindowEvent& event);
    /// Plays in real time until the director is ended, then saves. Call `launch` first. In the background it
    /// neither steps nor draws, and sleeps until an event comes.
    void run();
    /// Makes `run` return. It may be called from any thread, or from a signal handler.
    static void requestQuit();

protected:
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    bool background_ = false;
};

/// Ends the game, between frames: its scenes leave the stage, its services are destroyed, the last made
/// first, and the null backend takes over. A game made after it starts afresh, as it would in a new process.
/// What a host sets before the launch (the resource root, the save folder, the backend) is set again.
void endGame();

} // namespace engine
