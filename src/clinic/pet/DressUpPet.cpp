/*
 * Answers touches with face and arm movements that run independently. reactToTouch picks the
 * reaction by the piece hit, head before body; showOnce plays a face and returns to blinking.
 */
#include "clinic/pet/DressUpPet.h"

#include "engine/action/Actions.h"

using namespace engine;

DressUpPet::DressUpPet(PetKind kind) : Pet(kind, Pose::Seated) {
    startBlinking(Expression::Blink, {1, 0.2f, 10}, {1, 0.1f, 40});
    startWagging({3, 0.2f, 10}, {3, 0.1f, 40});
}

void DressUpPet::reactToTouch(Point world) {
    if (piece(Piece::Head)->containsWorldPoint(world)) {
        playTopHandMoveAnimation();
        playSmileAnimation();
    } else if (piece(Piece::Body)->containsWorldPoint(world)) {
        playAngerAnimation();
    } else {
        playSmileAnimation();
    }
}

void DressUpPet::playSmileAnimation() {
    showOnce(Mood::Smiling, frames(Expression::Smile));
}

void DressUpPet::playAngerAnimation() {
    const auto voice = sequence(delay(0.3f), playSound(petResource("sound/{}.mp3", kind())));
    showOnce(Mood::Angry, together(frames(Expression::Anger), voice));
}

void DressUpPet::showOnce(Mood mood, Action action) {
    // Without a resting face the request is dropped, not queued; even a blink counts as busy.
    if (this->mood() == Mood::Resting)
        express(mood, sequence(std::move(action), call(this, [this] { restAndBlink(); })));
}

void DressUpPet::playTopHandMoveAnimation() {
    if (areHandsBusy())
        return;
    // Both arms take 3.3 s, with the 0.3 s pause after the bobs on the left and before them on the
    // right. They alternate yet finish together, so the busy tag on the right arm covers both.
    const auto lower = rotateTo(0.3f, 0);
    piece(Piece::LeftArm)
        ->run(
            sequence(rotateTo(0.3f, kArmTilt), repeat(4, bob(Piece::LeftArm, 7, 0.3f)), delay(0.3f), lower));
    piece(Piece::RightArm)
        ->run(
            sequence(rotateTo(0.3f, -kArmTilt), delay(0.3f), repeat(4, bob(Piece::RightArm, 7, 0.3f)), lower),
            kBusyHands);
}
