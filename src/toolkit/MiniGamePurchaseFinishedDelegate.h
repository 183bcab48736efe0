// Hears that a pop layer of the mini games has finished an exchange.
#pragma once

#include "engine/scene/Node.h"

class MiniGamePurchaseFinishedDelegate : public virtual engine::Tracked {
public:
    virtual void purchaseFinished(engine::Node* popLayer) = 0;
};
