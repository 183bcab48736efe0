// The jump game: tilt to steer the jumper from treat to treat. The score is twice the greatest height.
#pragma once

#include "minigames/frame/MiniGameLayer.h"
#include "minigames/jump/JumpGameLayer.h"

class MiniGameJumpScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameJumpScene>()->putInScene(); }
    MiniGameJumpScene();

    void goStart() override;

private:
    void idle() override { playfield_->step(); }
    void play() override;

    engine::Node* backdrop_;
    JumpGameLayer* playfield_;
};
