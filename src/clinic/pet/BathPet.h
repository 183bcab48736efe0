// The pet of the bath and grooming rooms. It has nails, and holds a laugh or keeps its eyes shut for as long
// as a tool is on it. Foam and the wash layer go on it at z 10; tufts go on its head and body pieces at z 5.
#pragma once

#include "clinic/pet/Pet.h"

class BathPet : public Pet {
public:
    /// Six of the upper paws, then six of the lower.
    using ClippedNails = std::array<bool, 12>;

    static BathPet* create(PetKind kind, const ClippedNails& clipped) {
        return engine::make<BathPet>(kind, clipped);
    }
    BathPet(PetKind kind, const ClippedNails& clipped);

    /// Blinks now, unless the face is busy.
    void showNormalAnimation() { playBodyNictationAnimation(); }
    // These two wait for a busy face, and last until `updateFaceStatus`.
    void showSmileAnimation() { hold(Mood::Smiling, Expression::Laugh); }
    void showSleepAnimation() { hold(Mood::Asleep, Expression::ShutEyes); }
    /// The tool is put down: back to resting and blinking. An expression that was still waiting is dropped.
    void updateFaceStatus();

    /// Lifts each paw once.
    void playTopHandMoveAnimation();

private:
    void addNail(std::size_t index);
    void hold(Mood mood, Expression expression);
};
