// The offer of a tool for coins. `setTitle` says which tool, and for how many.
#pragma once

#include "clinic/older/PriceDialog.h"

class UnlockToolLayer : public PriceDialog {
public:
    UnlockToolLayer() : PriceDialog("new/ui/ui_bjbx.png") {
        addOKButton({"new/ui/ui_jsgjtk_unlock_1.png", "new/ui/ui_jsgjtk_unlock_2.png"}, fraction(0.5, 0.15));
        addSprite(frame(), "new/ui/ui_jsgjtk_utt.png", fraction(0.5, 0.88), 100);
    }
};
