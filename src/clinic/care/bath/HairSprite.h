// One tuft of fur. It hangs from its root, and has a second picture for the dryer's wind.
#pragma once

#include "engine/scene/Sprite.h"
#include "state/GameSharedService.h"

class HairSprite : public engine::Sprite {
public:
    static HairSprite* create(PetKind kind, const HairTuft& tuft) {
        return engine::make<HairSprite>(kind, tuft);
    }
    HairSprite(PetKind kind, const HairTuft& tuft);

    /// All that another room needs to show it again.
    HairTuft state() const { return {position(), rotation(), hairAngle_, ruffled_}; }
    /// The rotation that the dryer gave it last.
    float getHairAngle() const { return hairAngle_; }

    void setRuffled(bool ruffled);
    /// Turns its tip away from a point of its parent.
    void checkSpriteRotation(engine::Point wind);
    /// Hops off the pet and is gone.
    void fall();

    /// The hop and fade of whatever is cut off.
    static engine::Action snipAction();

private:
    PetKind kind_;
    float hairAngle_;
    bool ruffled_ = false;
};
