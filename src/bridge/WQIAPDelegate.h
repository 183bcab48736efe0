// How the Java side's rewards reach the scene that is being played. "Bee7" and "TJ" are walls of offers.
#pragma once

#include "engine/core/Weak.h"

class WQIAPDelegate : public virtual engine::Tracked {
public:
    /// A video has closed. `type` says what it earned; 0 and -1 are nothing.
    virtual void videoDismiss(int /*type*/) {}
    virtual void receivedRewardFromBee7(int amount) = 0;
    virtual void didCloseRewardFromBee7(int value) = 0;
    virtual void changeTotalMoneyFromTJ(int /*amount*/) {}
    virtual void receivedRewardFromWebGameSuccessorFail(bool success, int amount) = 0;
};

/// The callback target: the scene that was created or entered last. It turns null with that scene.
inline engine::Weak<WQIAPDelegate> gCurIAP;
