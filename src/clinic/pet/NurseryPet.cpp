/*
 * Plays drinking, eating and smiling on the face through express, so that a new one stops the
 * last. Each finite reaction ends by resting and planning a blink soon after, while suckling loops
 * until finishMilk or another interruption. Arm movements run apart from the face.
 */
#include "clinic/pet/NurseryPet.h"

#include "engine/action/Actions.h"

using namespace engine;

namespace {
constexpr std::string_view kSmileTimer = "smile";
}

NurseryPet::NurseryPet(PetKind kind) : Pet(kind, Pose::Seated) {
    startBlinking(Expression::Blink, {4, 0.2f, 10}, {1, 0.1f, 40});
    startWagging({3, 0.2f, 10}, {3, 0.1f, 40});
}

void NurseryPet::startHavingMilk() {
    express(Mood::Suckling, forever(frames(Expression::Suckle)));
}

void NurseryPet::finishMilk() {
    rest();
    // The mood goes back to Suckling although the face looks at rest, so no blink or waiting smile
    // cuts in before the lips are licked.
    express(Mood::Suckling, sequence(delay(0.4f), playSweetAnimation()));
}

void NurseryPet::startEatingFood() {
    express(Mood::Eating, sequence(playSound("sound/bite.mp3"), repeat(3, frames(Expression::Chew)),
                                   delay(0.3f), playSweetAnimation()));
}

void NurseryPet::playSmileAnimation(Callback<> ended) {
    // A blink may be cut short by a smile; other moods make it try again every 0.1 s.
    if (mood() != Mood::Resting && mood() != Mood::Blinking) {
        scheduleOnce(kSmileTimer, 0.1f, {this, [this, ended] { playSmileAnimation(ended); }});
        return;
    }
    express(Mood::Smiling, sequence(frames(Expression::Smile), call(this, [this, ended] {
                                        // Resting comes before the callback, so an expression that
                                        // the callback starts isn't wiped out.
                                        restAndBlink(kSoon);
                                        ended();
                                    })));
}

void NurseryPet::stopSuckleAnimation() {
    // A waiting smile is a timer, not an action on the face, so stopping the face alone would let
    // it appear later.
    unschedule(kSmileTimer);
    restAndBlink();
}

Action NurseryPet::playSweetAnimation() {
    return sequence(frames(Expression::LickLips), call(this, [this] { restAndBlink(kSoon); }));
}

void NurseryPet::playTopHandMoveAnimation() {
    if (areHandsBusy())
        return;
    piece(Piece::LeftArm)->run(repeat(4, bob(Piece::LeftArm, 7, 0.3f)));
    // The right arm starts 0.3 s late and so finishes last, at 2.7 s against 2.4 s. Its tag
    // therefore covers both arms.
    piece(Piece::RightArm)->run(sequence(delay(0.3f), repeat(4, bob(Piece::RightArm, 7, 0.3f))), kBusyHands);
}

bool NurseryPet::playShakeTopHandMoveAnimation() {
    if (areHandsBusy())
        return false;
    for (const Piece arm : {Piece::LeftArm, Piece::RightArm})
        piece(arm)->run(repeat(4, bob(arm, 5, 1)));
    return true;
}
