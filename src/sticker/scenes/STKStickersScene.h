// Every sticker of which the player holds a copy, on shelves of three. A new one is marked on one visit only.
#pragma once

#include "engine/scene/Scene.h"
#include "sticker/data/Records.h"
#include "sticker/widgets/STKPopSrcollView.h"
#include "toolkit/WQIAPScene.h"

namespace Sticker {

class STKStickersScene : public WQIAPScene, public FixedGrid {
public:
    static engine::Scene* scene();
    static STKStickersScene* create() { return engine::make<STKStickersScene>(); }
    STKStickersScene();

    engine::Node* nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) override;

protected:
    void init() override;
    void onEnter() override;
    void onTransitionFinished() override;

private:
    void initTitleSpr();
    void touchEvent(engine::Node* sticker);
    void leftbtnCall();
    void albumCall();
    void startCall();

    std::vector<UsrStickers> held_; ///< In order of id.
};

} // namespace Sticker
