// What the result displays share: the finished pet under confetti, its snapshot, and the ways to the mini
// games and the more-games wall. A display adds its own buttons.
#pragma once

#include "toolkit/WQKeyPadScence.h"

class DailyTaskButton;

class PetDisplay : public WQKeyPadScence {
public:
    // Each of these plays the button sound.
    /// Sends a snapshot by e-mail.
    void mailButtonCallback();
    void addToScreenClick();
    void moreGamesClick();
    void playMiniGame();
    /// Opens the mini games without handing over the coins.
    void minigamesCallback();

protected:
    /// `pet` leaves its parent and keeps its actions. `event` names the display for the analytics.
    PetDisplay(engine::Node* pet, std::string_view event);

    /// Writes the pet, without the buttons, to the save folder. Returns the file's full path.
    std::string saveCanvas();

    void onEnter() override;
    void onTransitionFinished() override;

private:
    engine::Layer* contentLayer_;
    DailyTaskButton* gamesButton_;
};
