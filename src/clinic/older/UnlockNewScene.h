// The celebration of a room that was bought on the older map: its logo in front of turning rays. It is
// pushed, and pops itself.
#pragma once

#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

class UnlockNewScene : public WQIAPScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<UnlockNewScene>()); }
    UnlockNewScene();

    void backKeyPressed() override { closeButtonCallback(); }

protected:
    void onEnter() override;

private:
    void addRays();
    void addConfetti();
    void closeButtonCallback();
};
