// The logo on the portal button: nine letters that pop one after another, in a wave that repeats.
#pragma once

#include "engine/scene/Node.h"

class WQZibboSprite : public engine::Node {
public:
    /// The letters stand over the top of a circle around the node's position, or in a row if `radius` is 0.
    /// They are unseen until the first wave, which like every later one waits `animStartDelay` seconds.
    static WQZibboSprite* create(float radius, float animStartDelay) {
        return engine::make<WQZibboSprite>(radius, animStartDelay);
    }
    WQZibboSprite(float radius, float animStartDelay);

    float getRadius() const { return radius_; }
    float getAnimStartDelay() const { return startDelay_; }

private:
    void layOutRow(float length);
    void layOutArc(float length);

    float radius_;
    float startDelay_;
};
