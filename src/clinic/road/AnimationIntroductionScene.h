// A pet's intro: it shows why the pet needs the clinic, then offers the way on to its work place, and back.
#pragma once

#include "clinic/road/StoryPage.h"
#include "state/PetKind.h"

class AnimationIntroductionScene : public StoryPage {
public:
    static engine::Scene* scene(PetKind kind) {
        return engine::Scene::create(engine::make<AnimationIntroductionScene>(kind));
    }
    explicit AnimationIntroductionScene(PetKind kind);

private:
    void showControls();

    engine::Sprite* panel_;
    engine::MenuItem* continueItem_;
    engine::MenuItem* closeItem_;
};
