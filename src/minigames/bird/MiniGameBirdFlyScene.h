// The bird game: hold a finger down to keep the bird up, and collect time. The score is the distance flown.
#pragma once

#include "minigames/bird/BirdFlyGameLayer.h"
#include "minigames/bird/SceneryRow.h"
#include "minigames/frame/MiniGameLayer.h"

class MiniGameBirdFlyScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameBirdFlyScene>()->putInScene(); }
    MiniGameBirdFlyScene();

    void goStart() override;
    void ToResult() override;

private:
    void idle() override;
    void play() override;
    void LoadMiddleLayer();
    void scrollMiddleLayer() { middleLayer_->setX(playfield_->x() / 4); }
    void collect(BirdFlyElement* element);

    engine::Node* middleLayer_;
    BirdFlyGameLayer* playfield_;
    std::vector<SceneryRow*> scenery_;
};
