// The hook and its line. It swings from the rod's tip until it is cast, and comes back from the screen's edge
// or with a catch.
#pragma once

#include "engine/io/Audio.h"
#include "engine/scene/Sprite.h"

class FishHook : public engine::Sprite {
public:
    /// The line hangs from the rod's tip by its top.
    explicit FishHook(engine::Sprite* line);

    /// Does nothing while the hook is out.
    void cast();
    /// Moves on by one frame.
    void fishHookUpdate();
    /// If the hook is out, empty and touches the prey, it starts reeling in at this share of its speed.
    bool tryCatch(const engine::Node* prey, float reelSpeed);
    bool isReeling() const { return state_ == State::Reeling; }
    /// The game is over: it falls silent and catches nothing more.
    void retire();

    /// Starts the reel's sound again, if it should be playing.
    void resumeSound();

private:
    enum class State { Swinging, Shooting, Reeling };

    void hang();
    /// "Lagan" is reeling in.
    void playSoundLagan();
    void stopSoundLagan();

    engine::Sprite* line_;
    State state_ = State::Swinging;
    int angle_ = 0;
    int swing_ = 1; ///< Degrees a frame.
    float length_;  ///< In heights of the line's picture.
    float speed_ = 1;
    float restingHeight_;
    bool full_ = false;
    engine::EffectId reelSound_ = 0;
};
