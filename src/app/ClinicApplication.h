// The game's start-up and lifecycle. Whoever runs it first installs a backend and a Java host, sets the
// resource root and opens the save folder; then it calls `launch`.
#pragma once

#include "app/WeakListener.h"
#include "engine/scene/Application.h"

class ClinicApplication : public engine::Application {
protected:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    WeakListener listener_;
    bool willEnter_ = false; ///< The return from the background has been seen.
};
