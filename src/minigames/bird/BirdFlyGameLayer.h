// The bird game's playfield: the bird, the waves ahead of it and the meadow below. It scrolls to follow the
// bird, which a finger anywhere holds up.
#pragma once

#include "engine/scene/Layer.h"
#include "minigames/bird/Bird.h"
#include "minigames/bird/BirdFlyElement.h"

class BirdFlyGameLayer : public engine::Layer {
public:
    /// Told of each star or balloon that the bird touches.
    using Collected = engine::Callback<BirdFlyElement*>;

    static BirdFlyGameLayer* createLevel(Collected collected) {
        return engine::make<BirdFlyGameLayer>(std::move(collected));
    }
    explicit BirdFlyGameLayer(Collected collected);

    Bird* bird() const { return bird_; }
    /// Distances count from what is in view now.
    void start();
    float distance() const { return bird_->x() - start_; }
    /// Moves everything on by one frame.
    void step();

    bool touchBegan(const engine::Touch&) override;
    void touchEnded(const engine::Touch&) override { bird_->hold(false); }
    void touchCancelled(const engine::Touch&) override { bird_->hold(false); }

private:
    /// Places the next wave, of any kind.
    void CreatWhiteBalloon_BlackBalloon();
    /// True if that was the end of it: collected, or left behind.
    bool meet(BirdFlyElement* element);

    Collected collected_;
    Bird* bird_;
    std::vector<BirdFlyElement*> elements_;
    float start_ = 0;
    float nextWave_ = 400; ///< A distance.
};
