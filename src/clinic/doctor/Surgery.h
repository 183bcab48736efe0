// What the treatment tools share: the sick pet on its couch, the marks that show where a tool should go, and
// the rule that one tool works at a time. The three treatment rooms and the older check-up each have one.
#pragma once

#include "clinic/pet/SickPet.h"
#include "engine/scene/Layer.h"

struct Surgery {
    /// Adds the two layers to the room, at z 1 and 2, and seeds the draws of symptoms and readings.
    Surgery(engine::Node& room, PetKind kind);

    /// The room, with the couch that the pet sits on. It has the coordinates of its layer.
    static engine::Sprite* addFurniture(engine::Node* layer);
    /// Hides the room around the couch, so that the result display shows its own background behind the pet.
    void leaveTheRoomBehind() const;

    bool isToolWorking() const { return workingTool != nullptr; }
    void hideMarks() const;

    engine::Layer* petLayer;
    engine::Layer* toolLayer;
    SickPet* pet;
    engine::Sprite* targetHalo;
    engine::Sprite* arrowTip;

    const engine::Node* currentTool = nullptr; ///< The one touched last. No other can start to work.
    const engine::Node* workingTool = nullptr;
};
