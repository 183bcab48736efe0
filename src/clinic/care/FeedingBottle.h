// A bottle at the pet's mouth, whose milk sinks as it is drunk.
#pragma once

#include "engine/scene/Sprite.h"

class FeedingBottle : public engine::Sprite {
public:
    /// `index` is the bottle's in the catalogue. `emptied` is called when the milk is gone.
    FeedingBottle(int index, engine::Callback<> emptied);
};
