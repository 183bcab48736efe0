// The pet choice, with which the older road starts. It leads to the nursing choice.
#pragma once

#include "clinic/older/ChoiceScene.h"
#include "engine/scene/Scene.h"

class VQ_SelectBaby : public ChoiceScene {
public:
    /// Lets go of the pictures that nothing shows any more before it builds.
    static engine::Scene* scene();
    VQ_SelectBaby();

private:
    static const Page kPage;

    void goOn() override;
};
