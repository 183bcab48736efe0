// The pop-ups through which a locked tool or item is unlocked: for good by 20 diamonds, or for this visit by
// a video. What is locked, and where that is stored, is the caller's business.
#pragma once

#include "engine/scene/Sprite.h"

class FramedDialog;

enum class Unlock { ForGood, ForThisVisit };

class UnlockFlow : public engine::Tracked {
public:
    static constexpr int kPrice = 20;

    /// The pop-ups open in the room's scene. `paid` is called when diamonds have been spent.
    UnlockFlow(engine::Node& room, engine::Callback<> paid) : room_(room), paid_(std::move(paid)) {}

    /// Opens the offer for the thing in `picture`. `closed` is called when the offer goes, unlocked or not.
    void offer(std::string_view picture, engine::Callback<Unlock> unlocked, engine::Callback<> closed = {});

    /// Clicks, and closes the offer if it is open.
    void close();

    /// The next video that ends is this flow's, and pays no coins.
    bool isWaitingForVideo() const { return videoRequested_; }
    /// Only type 1 unlocks. After any other the offer stays open.
    void videoEnded(int type);

private:
    /// The diamond button.
    void clockToollCallBack();
    /// The video button.
    void freeTool();

    engine::Node& room_;
    engine::Callback<> paid_;
    engine::Callback<Unlock> unlocked_;
    engine::Callback<> closed_;
    engine::Weak<FramedDialog> popUp_;
    bool videoRequested_ = false;
};

inline constexpr int kLockBadgeTag = 3333;

/// Adds the lock badge in the middle of the node's width, at the fraction `up` of its height.
engine::Sprite* addLockBadge(engine::Node* locked, float up);
