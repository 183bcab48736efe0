// The callback hub: passes the Java side's rewards to the callback target. With no target they are dropped.
#pragma once

#include "bridge/WQIAPDelegate.h"
#include "engine/core/Service.h"

class JSBCommonFunctions {
public:
    static JSBCommonFunctions* getInstance() { return &engine::service<JSBCommonFunctions>(); }

    void videoDismiss(int type) { forward(&WQIAPDelegate::videoDismiss, type); }
    void receivedRewardFromBee7(int amount) { forward(&WQIAPDelegate::receivedRewardFromBee7, amount); }
    void didCloseRewardFromBee7(int value) { forward(&WQIAPDelegate::didCloseRewardFromBee7, value); }
    /// This wall's balance is not the game's, so it is not passed on.
    void changeTotalMoneyFromTJ(int /*amount*/) {}

private:
    static void forward(void (WQIAPDelegate::*callback)(int), int value) {
        if (WQIAPDelegate* target = gCurIAP)
            (target->*callback)(value);
    }
};
