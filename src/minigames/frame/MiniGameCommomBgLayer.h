// A game's heads-up display: the time, the score, the pause button and, in target mode, the target.
#pragma once

#include "minigames/frame/MiniGameUi.h"

class MiniGameCommomBgLayer : public engine::Layer {
public:
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds) {
        return engine::make<MiniGameCommomBgLayer>(showTimer, seconds);
    }
    MiniGameCommomBgLayer(bool showTimer, int seconds);

    /// Sets what is shown from the next frame on. A negative number leaves the last one standing.
    void getScoreAndTimer(int seconds, int score);

    /// Set by the pause button, for a game that has a sound to start again. Only a game clears it.
    bool paused = false;

private:
    void update(float) override;
    void pause();

    MiniGameImageLabelSprite* timeLabel_ = nullptr;
    MiniGameImageLabelSprite* scoreLabel_;
    int seconds_;
    int score_ = 0;
    int lastCounted_ = 11; ///< A tick marks each second below this.
};
