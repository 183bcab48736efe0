// The jump game's playfield: the jumper, the platforms ahead of it and the clouds. It scrolls to follow the
// jumper, which the device's tilt steers.
#pragma once

#include "engine/scene/Layer.h"
#include "minigames/jump/Jumper.h"

class JumpGameLayer : public engine::Layer {
public:
    static JumpGameLayer* createLevel() { return engine::make<JumpGameLayer>(); }
    JumpGameLayer();

    Jumper* jumper() const { return jumper_; }
    /// Moves everything on by one frame.
    void step();

    void didAccelerate(const engine::Acceleration& reading) override { jumper_->steer(reading.x); }

private:
    /// Lays patterns until they reach a screen above the jumper.
    void InitMatrix();
    void InitOneMatrix(int pattern);
    void addClouds();
    /// True if that was the end of it: touched, or left far below.
    bool usePlatform(engine::Sprite* platform);
    void moveCloud(engine::Sprite* cloud) const;

    Jumper* jumper_;
    std::vector<engine::Sprite*> platforms_;
    std::vector<engine::Sprite*> clouds_;
    float base_; ///< The height at which the next pattern starts.
};
