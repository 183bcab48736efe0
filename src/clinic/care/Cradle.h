// Changes and rocks the cradle that the pet of the feeding room sits in.
#pragma once

#include "clinic/pet/NurseryPet.h"

class Cradle {
public:
    Cradle(engine::Sprite& picture, NurseryPet& pet);

    /// `index` is the cradle's in the catalogue.
    void change(int index);
    /// For ten seconds, ever more gently. False if it is rocking already.
    bool rock();

private:
    engine::Sprite& picture_;
    engine::Sprite* front_; ///< The side that hides the pet's lower half, for the cradles that have one.
};
