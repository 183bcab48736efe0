// A step of the cloud ladder: a wobbling cloud that may carry a treat or a bomb.
#pragma once

#include "engine/scene/Sprite.h"

class LadderProp : public engine::Node {
public:
    enum class Load { Nothing, Treat, Bomb };

    static LadderProp* create(Load load) { return engine::make<LadderProp>(load); }
    explicit LadderProp(Load load);

    bool hasBomb() const { return load_ == Load::Bomb; }
    /// It is landed on: the treat goes, and the cloud dips.
    void propFadeOut();

private:
    Load load_;
    engine::Sprite* cloud_;
    engine::Sprite* item_ = nullptr;
};
