// A pet put together from its pieces, with the habits that it has everywhere: it blinks, wags its tail and
// moves its arms. By itself it keeps still; `SickPet`, `NurseryPet`, `DressUpPet` and `BathPet` bring it to
// life with the reactions of their rooms.
//
// The pet has no size and stays at (0, 0) of its holder, so both have the same coordinates, 320 by 480.
// Whatever lies between its pieces (symptoms, clothes, foam) is added to the pet as a child. Its timers and
// actions are its own, so it goes on living when a room hands it to the result display.
#pragma once

#include "clinic/pet/Expression.h"
#include "engine/scene/Sprite.h"

#include <array>

class Pet : public engine::Node {
public:
    enum class Piece { Body, LeftArm, RightArm, Feet, Tail, Head, Face };

    /// Decides the exact places of the pieces, and their z:
    ///
    ///                tail  body  head  feet  face  arms
    ///     Patient      0     1     7     8     8    11
    ///     Seated       1     2     7    11     8    11
    ///     InTub        0     1     5     4    17   8, 9
    enum class Pose { Patient, Seated, InTub };

    enum class Mood { Resting, Blinking, Smiling, Unhappy, Angry, Asleep, Suckling, Eating };

    static Pet* create(PetKind kind, Pose pose) { return engine::make<Pet>(kind, pose); }
    Pet(PetKind kind, Pose pose);

    PetKind kind() const { return kind_; }
    Mood mood() const { return mood_; }
    engine::Sprite* piece(Piece piece) const { return pieces_[static_cast<std::size_t>(piece)]; }

    /// Tips both paws inwards, as if to hold something.
    void playTopHandAnimation();
    void playTopHandToInitialAnimation();
    /// The arms are in the middle of a wave or a nibble.
    bool areHandsBusy() const { return piece(Piece::RightArm)->isRunning(kBusyHands); }

protected:
    /// A random wait: `least` seconds and fewer than `steps` times `step` more.
    struct Pause {
        float least;
        float step;
        int steps;

        float draw() const;
    };

    static constexpr int kBusyHands = 1; ///< The tag of the right arm's action that makes them busy.
    static constexpr float kArmTilt = 10;

    /// Stops the face and runs `action` on it.
    void express(Mood mood, engine::Action action);
    engine::Action frames(Expression expression) const { return expressionAction(expression, kind_); }
    /// Stops the face and shows the resting picture.
    void rest();

    void startBlinking(Expression blink, Pause first, Pause between);
    /// Rests, and blinks again after the pause; by default the one between two blinks.
    void restAndBlink(std::optional<Pause> pause = {});
    /// Blinks now, if the face is resting.
    void playBodyNictationAnimation();

    void startWagging(Pause first, Pause between);
    /// A wag under way finishes and sets up the next one; a wag that was only due never comes.
    void cancelWag();

    /// Up by `rise` and down again, `seconds` each way.
    engine::Action bob(Piece arm, float rise, float seconds) const;

private:
    void playTailAnimation();
    void wagAfter(Pause pause);

    PetKind kind_;
    Pose pose_;
    Mood mood_ = Mood::Resting;
    std::array<engine::Sprite*, 7> pieces_{};

    Expression blink_ = Expression::Blink;
    Pause betweenBlinks_{};
    Pause betweenWags_{};
};
