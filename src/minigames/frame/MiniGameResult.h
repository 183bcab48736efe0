// The result page, which lies over the finished game. It pays the game's money or, in target mode, tells
// whether the target was reached.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameResult : public engine::Layer {
public:
    static Node* scene(int score, int money, int best);
    MiniGameResult(int score, int money);

    /// Flashes "game over" on a dimming curtain.
    void initGameOver();

private:
    void initResultLayer(int best);
    /// The panel of target mode.
    void initTargerResultLayer();
    bool isSuccess() const;

    /// False for the first half second, so that a child who is still tapping does not skip the page.
    bool takePress();
    void Quit();
    void Restart();
    /// Pays.
    void upLoadData();

    MINIGAMEUI::MiniGamePopLayer* curtain_;
    int score_;
    int money_;
    bool live_ = false;
};
