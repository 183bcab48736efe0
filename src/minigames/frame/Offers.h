// Two pop-ups that send the player to the mini games. Each is added over the current scene.
#pragma once

#include "minigames/frame/MiniGamePropInfo.h"
#include "minigames/frame/MiniGameUi.h"
#include "toolkit/MiniGamePurchaseFinishedDelegate.h"

/// Offers to play for a prize, which becomes the service's prize record.
class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    static engine::Scene* scene(MiniGamePropInfo* prize);
    MiniGameCommomPopLayer();

private:
    void UseThisProp();
    void ClosePopLayer() { removeFromParent(); }
};

/// Unlocks something for a price in the mini games' money.
class MiniGamePurchasePopLayer : public engine::Layer {
public:
    static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate);

private:
    void close();
    void playCallback();
    void unlockCallback();

    int price_;
    engine::Weak<MiniGamePurchaseFinishedDelegate> delegate_;
};
