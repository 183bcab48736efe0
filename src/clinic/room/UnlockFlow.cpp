/*
 * Runs one unlock offer at a time and keeps its callbacks until the outcome is known. The diamond
 * path settles inside the button's callback; the video path only raises a flag and returns, and
 * the result comes in later through `videoEnded`. Pop-ups open in the room's parent, and a
 * successful unlock calls `unlocked_` before `closed_`.
 */
#include "clinic/room/UnlockFlow.h"

#include "bridge/ZQSpread.h"
#include "clinic/popups/CBPopLayer.h"
#include "clinic/popups/WarningPopLayer.h"
#include "engine/io/Audio.h"
#include "state/CoinService.h"
#include "toolkit/Build.h"

using namespace engine;

void UnlockFlow::offer(std::string_view picture, Callback<Unlock> unlocked, Callback<> closed) {
    // A repeated request is dropped, so the open offer keeps its own callbacks.
    if (popUp_ && popUp_->isOpen())
        return;
    unlocked_ = std::move(unlocked);
    closed_ = std::move(closed);

    auto* offer = openDialog<CBPopLayer>(room_.parent());
    offer->setCloseSound(kMainButtonSound);
    offer->getCancleButton()->onTap({this, [this] { closed_(); }});
    offer->closeOn(offer->getOKButton(), {this, &UnlockFlow::clockToollCallBack});
    offer->getFreeButton()->onTap({this, &UnlockFlow::freeTool});
    offer->unlockTool(kPrice, picture);
    popUp_ = offer;
}

void UnlockFlow::clockToollCallBack() {
    if (CoinService::instance()->useDiamonds(kPrice)) {
        paid_();
        unlocked_(Unlock::ForGood);
    } else {
        WarningPopLayer::openNotEnough(room_.parent());
    }
    closed_();
}

void UnlockFlow::freeTool() {
    audio().playEffect(kMainButtonSound);
    ZQSpread::flurryLogEventForApp("Request cb readrd video");
    ZQSpread::flurryLogEventForApp("Request cb readrd video unlock tools");
    if (ZQSpread::isVideoOnlyReady()) {
        // Raised before the video is shown, so it already holds however soon the end is reported.
        videoRequested_ = true;
        ZQSpread::showVideoOnly();
    } else {
        WarningPopLayer::openNoVideo(room_.parent())->setCloseSound(kMainButtonSound);
    }
}

void UnlockFlow::videoEnded(int type) {
    // Lowered whatever the type, so that a video without a reward does not leave the flow waiting.
    videoRequested_ = false;
    if (type != 1)
        return;
    unlocked_(Unlock::ForThisVisit);
    close();
}

/// Clicks even when the offer has gone already, as the room's closers do.
void UnlockFlow::close() {
    if (!popUp_ || !popUp_->isOpen()) {
        audio().playEffect(kMainButtonSound);
        return;
    }
    popUp_->close();
    closed_();
}

Sprite* addLockBadge(Node* locked, float up) {
    auto* badge = addSprite(locked, "new/ui/ui_getfreeb.png", fraction(0.5, up), 1);
    badge->setTag(kLockBadgeTag);
    return badge;
}
