// The close-up of the pet's upper or lower paws, where the pliers clip its nails. Each clip goes straight
// into the shared play state, from which the back button rebuilds the grooming room.
#pragma once

#include "engine/scene/Scene.h"
#include "state/PetKind.h"
#include "toolkit/VXTouchableSprite.h"
#include "toolkit/WQIAPScene.h"

class OranmentNailScene : public WQIAPScene, public VXTouchableSpriteDelegate {
public:
    static engine::Scene* scene();
    OranmentNailScene(PetKind kind, bool upperPaws);

    void didStartMovingSprite(VXTouchableSprite*) override {}
    void didMoveSprite(VXTouchableSprite*) override;
    void didEndMovingSprite(VXTouchableSprite*) override;

private:
    struct Nail {
        engine::Node* sprite;
        int index; ///< Among all twelve.
    };

    void onEnter() override;

    void addSidePieces(engine::Node* layer) const;
    void addNails();
    void addPliers();
    void addButtons();

    /// Opens the pliers.
    void updatePliersStatus();
    /// Snaps the pliers shut on the nail.
    void setAnimation(engine::Node* nail);
    void OnBackClick();

    PetKind kind_;
    bool upperPaws_;
    engine::Node* paw_;
    std::vector<Nail> nails_; ///< Those that are left.
    VXTouchableSprite* pliers_ = nullptr;
    engine::Node* secondHalf_ = nullptr;
};
