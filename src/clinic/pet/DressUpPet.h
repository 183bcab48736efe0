// The pet of the dress-up room, which answers to being touched. Clothes and scarves go on it at z 6, glasses
// at 10 and hats at 11.
#pragma once

#include "clinic/pet/Pet.h"

class DressUpPet : public Pet {
public:
    static DressUpPet* create(PetKind kind) { return engine::make<DressUpPet>(kind); }
    explicit DressUpPet(PetKind kind);

    /// A touch on the head makes it wave and smile, one on the body annoys it, and any other makes it smile.
    /// A face that is busy ignores the touch.
    void reactToTouch(engine::Point world);

private:
    void playSmileAnimation();
    void playAngerAnimation();
    void playTopHandMoveAnimation();
    void showOnce(Mood mood, engine::Action action);
};
