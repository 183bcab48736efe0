// The offer of the next hall level for coins.
#pragma once

#include "clinic/older/PriceDialog.h"

class LevelUpPopLayer : public PriceDialog {
public:
    LevelUpPopLayer();

private:
    void addUpgradeButton();
    void addLevelStrip(int level);
    void addLevelPicture(int level);
};
