// What every bath scene has: the pet in its tub with tufts, nails and wash layer, a layer for the tools, and
// the two hints that lead to the close-up of its paws. Both layers have the same coordinates.
#pragma once

#include "clinic/care/bath/Tufts.h"
#include "clinic/care/bath/WashLayer.h"
#include "clinic/care/bath/WaterDrops.h"
#include "clinic/pet/BathPet.h"
#include "toolkit/DesignSize.h"

class Bathroom {
public:
    static constexpr std::string_view kWall = "xz_bg.png";

    /// Where a tool rests, in fractions of the design size, and the point of it that works.
    struct Slot {
        engine::Point place;
        engine::Point anchor = engine::anchor::center;
    };

    /// Adds its layers to the room.
    Bathroom(engine::Node& room, PetKind kind);

    static constexpr engine::Point at(engine::Point fractions) {
        return kSizeDevice.at(fractions.x, fractions.y);
    }

    /// The strip on which the tools lie. The fraction `sunk` of it is below the screen.
    engine::Sprite* addShelf(std::string_view picture, float sunk) const;
    /// What a tool lies on.
    engine::Sprite* addStand(std::string_view picture, Slot slot) const;
    template <class Tool, class... Extras>
    Tool* addTool(const typename Tool::Look& look, Slot slot, Extras... extras) {
        auto* tool = toolLayer->addChild(engine::make<Tool>(*this, look, extras...), kToolZ);
        tool->setAnchor(slot.anchor);
        tool->setHome(at(slot.place));
        return tool;
    }
    /// Moves a stand or a tool to these fractions of the design size, mostly off the screen or back.
    static void glide(engine::Node* thing, engine::Point place);

    /// Flashes a hint on each pair of paws, until `hidePrompt`.
    void showPrompt();
    void hidePrompt();
    /// A touch on the pet's body opens the close-up of the nearer paws.
    void choosePawsAt(engine::Point world);

    engine::Node* const petLayer;
    engine::Node* const toolLayer;
    BathPet* const pet;
    Tufts* const tufts;
    WashLayer* const wash;
    WaterDrops* const drops;

private:
    static constexpr int kToolZ = 20;

    engine::Node* const prompts_;
};
