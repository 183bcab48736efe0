// The pet of the feeding and toy room: it drinks, eats, smiles and is rocked. Its face does one thing at a
// time, and whatever interrupts that leaves nothing of it behind.
#pragma once

#include "clinic/pet/Pet.h"

class NurseryPet : public Pet {
public:
    static NurseryPet* create(PetKind kind) { return engine::make<NurseryPet>(kind); }
    explicit NurseryPet(PetKind kind);

    /// Suckles until `finishMilk`.
    void startHavingMilk();
    /// Rests for 0.4 s, while the bottle goes home, and then licks its lips.
    void finishMilk();
    /// Bites, chews and licks its lips.
    void startEatingFood();
    /// Waits until the pet is not drinking, eating or smiling. `ended` is dropped if the smile is
    /// interrupted.
    void playSmileAnimation(engine::Callback<> ended = {});
    /// Interrupts whatever the face does, and a smile that waits.
    void stopSuckleAnimation();

    /// The paws go to the mouth in turn, unless they are busy.
    void playTopHandMoveAnimation();
    /// The paws swing with the cradle. False, and nothing happens, if they are busy.
    bool playShakeTopHandMoveAnimation();

private:
    static constexpr Pause kSoon{0, 0.1f, 20}; ///< From a reaction to the next blink.

    engine::Action playSweetAnimation();
};
