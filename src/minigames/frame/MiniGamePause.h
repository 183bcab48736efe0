// The pause page. It is pushed over a game, and resumes, restarts or quits it.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    static engine::Scene* scene();

private:
    void layOut(engine::Node* top);
    void onEnter() override { MiniGame::showBanner(false); }

    /// Only the first press of any button counts.
    bool takePress();
    void closePause();
    void closePage();
    void Restart();
    void Quit();

    bool pressed_ = false;
};
