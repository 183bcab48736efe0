// Runs what follows a moment after the launch, or after a return to the foreground.
#pragma once

#include "engine/core/Weak.h"

class WeakListener : public engine::Tracked {
public:
    /// Counts a start, and on every third one offers the home-screen shortcut if it is missing.
    void checkAndShowAddToShortcut();
    void refreshConfigSoon();

private:
    void after(float seconds, void (WeakListener::*step)());
    void doCheckAndShowAddToShortcut();
    void doRefreshConfig();

    unsigned timerCount_ = 0;
};
