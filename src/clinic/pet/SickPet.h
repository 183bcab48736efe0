// The pet of the treatment rooms: it has random symptoms, and smiles or winces at the tools.
#pragma once

#include "clinic/pet/Pet.h"
#include "engine/io/Audio.h"

#include <vector>

class SickPet : public Pet {
public:
    /// The symptoms of one kind that are still to be treated. They are children of the pet.
    using Symptoms = std::vector<engine::Sprite*>;

    static SickPet* create(PetKind kind) { return engine::make<SickPet>(kind); }
    explicit SickPet(PetKind kind);

    Symptoms redBumps;
    Symptoms wounds;
    Symptoms glassShards;

    /// The patch of skin where the syringe goes.
    engine::Sprite* injectionSpot() const { return injectionSpot_; }

    /// A band-aid in the place of the wound, still at full size.
    engine::Sprite* addBandAid(const engine::Node& wound);
    /// A pet that looks the same and keeps still, with the band-aids and without symptoms.
    Pet* stillCopy() const;

    /// Goes back to blinking.
    void playZhayanAnimation();
    void playSmileAnimation();
    /// The face stays unhappy until another expression starts.
    void playUnhappyAnimation();
    /// Unhappy for a moment, without a sound.
    void scheduleUnhappyAnimation();
    /// Cries until another expression starts.
    void playDakuAnimation();
    /// Makes a runny nose drip, for good.
    static void playBitiAnimation(engine::Node& drip);
    /// Stops the expression and whatever was due after it.
    void stopBiaoqinAnimation();
    /// Cuts short the sound of the last smile or wince.
    void hush();

private:
    void addSymptoms();
    engine::Sprite* addSymptom(std::string_view picture, int z, engine::Point position, float rotation = 0);
    void laugh();
    void shedTears();

    engine::Sprite* injectionSpot_;
    std::vector<engine::Sprite*> bandAids_;
    engine::Node* tears_;
    engine::EffectId effectId_{};
};
