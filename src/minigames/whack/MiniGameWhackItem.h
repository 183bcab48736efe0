// What rises out of one hole of the whack game, waits to be tapped, and sinks back.
#pragma once

#include "engine/widget/MenuItem.h"
#include "minigames/whack/Waves.h"

class MiniGameWhackItem : public engine::MenuItem {
public:
    /// `hit` hears the points and the seconds that a tap has won; either may be negative.
    MiniGameWhackItem(engine::Point home, engine::Callback<int, int> hit);

    bool isBusy() const { return isVisible(); }
    void goOut(whack::Kind kind, int secondsPlayed);

private:
    void tapped();
    void displayScore();
    void reset();

    engine::Point home_;
    engine::Callback<int, int> hit_;
    whack::Kind kind_{};
    bool up_ = false;
    bool armoured_ = false;
};
