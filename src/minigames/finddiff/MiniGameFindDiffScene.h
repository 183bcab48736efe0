// Odd one out: one picture of a grid differs. Every tap brings a new grid, and every third right one a
// larger.
#pragma once

#include "minigames/frame/MiniGameLayer.h"

class MiniGameFindDiffScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameFindDiffScene>()->putInScene(); }
    MiniGameFindDiffScene();

private:
    void play() override;
    bool touchBegan(const engine::Touch& touch) override;

    void InitPicMatrix();
    void pick(engine::Node* picture);
    /// One of the eight sets of pictures, never the same twice running.
    int getPairId();

    engine::Node* grid_;
    engine::Node* odd_ = nullptr;
    engine::Sprite* marker_;
    int rightTaps_ = 0;
    int lastPair_ = -1;
    int framesToNextGrid_ = 0; ///< 0 while a tap is awaited.
};
