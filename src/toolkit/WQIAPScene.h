// The base of nearly every screen's layer. The one that was made or entered the stage last gets the host's
// callbacks: it pays for videos and offers, and shows the reward. It also carries the strip under the banner
// and offers the home-screen shortcut.
//
// What follows a callback comes 0.1 s later, in the functions that end in `Next`. A scene overrides them to
// give a reward of its own. One that overrides `onEnter` or `onExit` calls these too.
#pragma once

#include "bridge/WQIAPDelegate.h"
#include "toolkit/MiniGamePurchaseFinishedDelegate.h"
#include "toolkit/VxAdBarLayer.h"
#include "toolkit/WQKeyPadScence.h"

class FramedDialog;

class WQIAPScene : public WQKeyPadScence, public WQIAPDelegate, public MiniGamePurchaseFinishedDelegate {
public:
    WQIAPScene();
    ~WQIAPScene() override;

    /// Type 1 pays 50 coins and type 2 pays 10. Types 0 and -1 mean that it was not watched to the end.
    void videoDismiss(int type) override;
    void receivedRewardFromBee7(int amount) override;
    void didCloseRewardFromBee7(int value) override;
    void receivedRewardFromWebGameSuccessorFail(bool success, int amount) override;
    void purchaseFinished(engine::Node*) override {}

    virtual void showMoregamesLayer();

    VxAdBarLayer* adBarLayer() const { return adBarLayer_; }
    /// The banner's height in points, as it was when the scene was made.
    float adHeight() const { return adHeight_; }

    /// A number in the reward's digits, centred on the node's position. Empty unless it is positive.
    static engine::Node* creatPicNum(int number);

protected:
    static bool wasWatched(int videoType) { return videoType != 0 && videoType != -1; }

    void onEnter() override;
    void onExit() override;

    /// Has the counters refreshed, then calls `videoDismissNext`.
    virtual void videoDismissTypeNext();
    /// Shows the reward pop-up.
    virtual void videoDismissNext(int type);
    virtual void popLayerClose();
    /// Has the counters refreshed.
    virtual void receivedRewardFromBee7Next(int amount);
    virtual void didCloseRewardFromBee7TypeNext() { didCloseRewardFromBee7Next(bee7CloseValue_); }
    virtual void didCloseRewardFromBee7Next(int /*value*/) {}
    virtual void didCloseRewardFromWebGameTypeNext();
    virtual void receivedRewardFromWebGameNext(bool /*success*/, int /*amount*/) {}
    virtual void interstitialAdDismiss() {}

    virtual void willShowAddToShortcut();
    virtual void showAddToShortcut();
    virtual void addToShortcut();
    virtual void closeAddToShortcut();
    bool isOfferingShortcut() const;

    void addAdBarLayer();
    void closeDailyBonus();

    int videoType_ = 0; ///< Of the video that finished last.

private:
    /// The scene that holds this layer, so that a pop-up covers the layers beside it too.
    engine::Node* popUpParent() { return parent() ? parent() : this; }

    engine::Ref<VxAdBarLayer> adBarLayer_;
    engine::Weak<FramedDialog> shortcutLayer_;
    engine::Weak<FramedDialog> rewardLayer_;
    float adHeight_;
    int bee7CloseValue_ = 0;
    int webGameAmount_ = 0;
    bool webGameSuccess_ = false;
};
