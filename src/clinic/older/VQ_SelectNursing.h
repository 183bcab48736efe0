// The nursing choice of the older road: care, bath, doctor or dress up.
#pragma once

#include "clinic/older/ChoiceScene.h"
#include "engine/scene/Scene.h"

class VQ_SelectNursing : public ChoiceScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<VQ_SelectNursing>()); }
    VQ_SelectNursing();

private:
    static const Page kPage;

    void goOn() override;
    void nextScene();
};
