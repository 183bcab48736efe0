// The base of the nine games. It has the scene, the clock, the score, the game's end and its payout; a game
// adds its rules in `play`.
#pragma once

#include "minigames/frame/MiniGameCommomBgLayer.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/Overlays.h"

class MiniGameLayer : public MiniGameBaseLayer,
                      public MiniGameCountDownFinishedDelegate,
                      public MiniGameGameOverDelegate {
public:
    void goStart() override { state_ = State::Playing; }
    void ToResult() override;

    bool isPlaying() const { return state_ == State::Playing; }
    int score() const { return score_; }

protected:
    enum class Opening { CountDown, Tap, None };

    struct Setup {
        int id;
        int seconds = 0; ///< 0 for a game without a clock.
        Opening opening = Opening::CountDown;
        std::string background;
        int z = 0; ///< The display is at 3.
    };

    explicit MiniGameLayer(Setup setup);

    /// Builds the scene around this layer.
    engine::Scene* putInScene();

    /// One frame of play, of which there are 60 a second.
    virtual void play() = 0;
    /// One frame under the opening overlay.
    virtual void idle() {}

    /// Counts a frame on the clock and shows time and score. True when the time is up or the target is
    /// reached.
    bool countFrame();
    /// Truncated, so the last 59 frames are 0.
    int secondsLeft() const;
    /// Negative seconds take time away.
    void addSeconds(int seconds);
    void showScore() { display_->getScoreAndTimer(secondsLeft(), score_); }
    bool reachesTarget() const;

    /// Shows the game-over panel, once.
    void gameOver();
    /// Stops the play now, and shows the panel in the next frame.
    void endPlay() { state_ = State::Ending; }

    MiniGameCommomBgLayer* display() const { return display_; }

    int score_ = 0;

private:
    enum class State { Waiting, Playing, Ending, Over };

    void update(float) final;

    Setup setup_;
    MiniGameBean record_;
    MiniGameCommomBgLayer* display_ = nullptr;
    State state_ = State::Waiting;
    int framesLeft_;
};
