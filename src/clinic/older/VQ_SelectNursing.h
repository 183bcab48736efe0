// The nursing choice of the older road: care, bath, doctor or dress up.
#pragma once

#include "clinic/older/ChoiceScene.h"
#include "engine/scene/Scene.h"

class VQ_SelectNursing : public ChoiceScene {
public:
    /// Lets go of the pictures that nothing shows any more before it builds.
    static engine::Scene* scene();
    VQ_SelectNursing();

private:
    static const Page kPage;

    void goOn() override;
    void nextScene();
};
