// The pet choice, with which the older road starts. It leads to the nursing choice.
#pragma once

#include "clinic/older/ChoiceScene.h"
#include "engine/scene/Scene.h"

class VQ_SelectBaby : public ChoiceScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<VQ_SelectBaby>()); }
    VQ_SelectBaby();

private:
    static const Page kPage;

    void goOn() override;
};
