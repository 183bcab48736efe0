// The mini-game button. Its owner places it and decides what a tap does.
#pragma once

#include "engine/widget/ControlButton.h"

class DailyTaskButton : public engine::ControlButton {
public:
    static DailyTaskButton* create() { return engine::make<DailyTaskButton>(); }
    DailyTaskButton();

    /// Draws attention with a double pulse every 2.3 seconds.
    void startAnimation();
    void stopAnimation();
    /// That pulse, for any node.
    static engine::Action attentionPulse();

    /// Runs at creation and once a second. The button shows no count, so there is nothing to refresh.
    void reloadRemains() {}
};
