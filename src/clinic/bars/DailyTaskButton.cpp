/*
 * Swells twice, rests and repeats until it is stopped.
 */
#include "clinic/bars/DailyTaskButton.h"

#include "engine/action/Actions.h"

using namespace engine;

DailyTaskButton::DailyTaskButton() : ControlButton("ui/ui_game_1.png", "ui/ui_game_2.png") {
    setZoomsOnTouch(false);
    reloadRemains();
    schedule("reloadRemains", 1, {this, &DailyTaskButton::reloadRemains});
}

void DailyTaskButton::startAnimation() {
    stopAnimation();
    run(attentionPulse());
}

Action DailyTaskButton::attentionPulse() {
    // One pulse takes 0.25 + 0.15 = 0.4 seconds.
    const auto pulse = sequence(scaleTo(0.25f, 1.2f), scaleTo(0.15f, 1));
    return forever(sequence(delay(1.5f), pulse, pulse));
}

void DailyTaskButton::stopAnimation() {
    // Stopping can catch the button half swollen, hence the reset of the scale.
    stopAllActions();
    setScale(1);
}
