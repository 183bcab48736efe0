// What one scene hands to the next, since scenes are replaced and not kept. Nothing of it is saved.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "state/PetKind.h"

#include <array>
#include <optional>
#include <vector>

/// A tuft of fur as the last room left it.
struct HairTuft {
    engine::Point position; ///< On its body part.
    float rotation = 0;
    float hairAngle = 0;  ///< The rotation that the dryer gave it last.
    bool ruffled = false; ///< It shows its second picture.
};

struct GameSharedService {
    static GameSharedService* getGameInstance() { return &engine::service<GameSharedService>(); }

    bool musicOn = true;

    // The current visit.

    PetKind petKind = PetKind::Cat;
    int hallLevel = 0;

    // The choices of the pet-choice and nursing-choice scenes.

    std::optional<PetKind> selectedPetKind;
    int selectedPlay = 0;

    // The bath and grooming rooms, which are built anew after their detour to the nail scene.

    int spaceFirStep = 1;
    int spaSecStep = 1;
    std::array<bool, 3> spaSecToolDone{};
    bool showNailHint = true;
    bool upperPawsChosen = false;
    bool lowerPawsChosen = false;
    std::array<bool, 12> nailClipped{}; ///< Six of the upper paws, then six of the lower.

    std::vector<HairTuft> hairTufts1; ///< On the head.
    std::vector<HairTuft> hairTufts2; ///< On the body.
    std::optional<PetKind> hairTuftsOwner;

    /// A pet whose tufts were all cut has saved tufts too: none.
    bool hasHairTufts(PetKind kind) const { return hairTuftsOwner == kind; }
    /// Leaves fresh fur and unclipped nails for the next room.
    void forgetGrooming() {
        hairTufts1.clear();
        hairTufts2.clear();
        hairTuftsOwner.reset();
        nailClipped = {};
    }
};
