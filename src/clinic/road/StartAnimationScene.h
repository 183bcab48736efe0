// The opening story. Its end, or its skip button, leads to the pet-room map.
#pragma once

#include "clinic/road/StoryPage.h"

class StartAnimationScene : public StoryPage {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<StartAnimationScene>()); }
    StartAnimationScene();

private:
    void goSkip();

    bool leaving_ = false;
};
