// The get-diamonds pop-up. Diamonds are won in the mini games, so its one button leads there.
#pragma once

#include "toolkit/FramedDialog.h"

class BuyDiamondLayer : public FramedDialog {
public:
    static BuyDiamondLayer* create() { return engine::make<BuyDiamondLayer>(); }
    BuyDiamondLayer();

    /// The pop-up stays open under the selection page.
    void MiniGame();
};
