// The grooming room. First come the clipper, the powder and the lotion, which has to be unlocked. Then a
// touch on the pet leads to its nails, and the room is built anew from the shared play state on each return.
#pragma once

#include "clinic/care/SpaRoom.h"

class SpaSecScene : public SpaRoom {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<SpaSecScene>()); }
    SpaSecScene();

    void playMiniGame() override;

private:
    /// Adds the three tools.
    void initThirdStep();
    void resumeNailStep(bool allClipped);
    void enterSecondStep() override;
    void showDisplayScene() override;
    int takeBannerKind() override;

    BathTool* clipper_ = nullptr;
    BathTool* powder_ = nullptr;
    engine::Node* powderStand_ = nullptr;
    BathTool* lotion_ = nullptr;
};
