// The fishing game: a tap casts the swinging hook at fish and shells.
#pragma once

#include "minigames/fishing/Catch.h"
#include "minigames/frame/MiniGameLayer.h"

class MiniGameFishingScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameFishingScene>()->putInScene(); }
    MiniGameFishingScene();

    void goStart() override;
    bool touchBegan(const engine::Touch&) override;

private:
    void play() override;
    void addBoat();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();
    void addBubble();
    void winTime(engine::Node* fish);
    void deliver(int points);

    Fishery fishery_;
    int shellsAlive_ = 0;
    // Frames until the next of each is due.
    int specialFishWait_;
    int shellWait_;
    int bubbleWait_;
};
