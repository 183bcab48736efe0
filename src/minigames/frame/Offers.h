// Two pop-ups that send the player to the mini games.
#pragma once

#include "minigames/frame/MiniGamePropInfo.h"
#include "minigames/frame/MiniGameUi.h"
#include "toolkit/MiniGamePurchaseFinishedDelegate.h"

/// Offers to play for a prize, which becomes the service's prize record. It is a scene of its own, with
/// nothing behind its curtain.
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
    /// A node that holds the pop-up, to be added over the current scene. Closing removes it.
    static engine::Node* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate);

private:
    void close();
    void playCallback();
    void unlockCallback();

    int price_;
    engine::Weak<MiniGamePurchaseFinishedDelegate> delegate_;
};
