// The germ-shooting stage, which the third treatment room pushes over itself. Germs drift across one lit
// lens, and the player sprays them by dragging a bottle. It pops itself two seconds after the eighth.
#pragma once

#include "clinic/doctor/germs/KillVirusProcessNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

namespace Pintra {
class MovableButton;
}

class KillVirusScene : public WQIAPScene, public KillVirusProcessNodeDelegate {
public:
    /// `won` is called just before it pops.
    static engine::Scene* scene(engine::Callback<> won = {}) {
        return engine::Scene::create(engine::make<KillVirusScene>(std::move(won)));
    }
    explicit KillVirusScene(engine::Callback<> won);

    void killVirusProcessNodeVirusWillDead() override;
    void killVirusProcessNodeCompletedGame() override;

protected:
    void onEnter() override;

private:
    void addLens();
    void addBottle();
    void addMiniGameButton();
    void showScore();
    engine::Point bottleRest() const { return size().at(0.667, 0); }

    void toolTouchDownCallback();
    void toolMovedCallback();
    void toolTouchUpCallback();
    void backCallback();

    engine::Callback<> won_;
    KillVirusProcessNode* playArea_ = nullptr;
    Pintra::MovableButton* bottle_ = nullptr;
    engine::Label* score_;
};
