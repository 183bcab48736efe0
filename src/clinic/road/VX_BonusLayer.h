// The timed bonus: three closed boxes. The chosen one opens and pays, and the others then show what they
// held.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/Menu.h"

class VX_BonusLayer : public engine::Layer {
public:
    static VX_BonusLayer* create() { return engine::make<VX_BonusLayer>(); }
    VX_BonusLayer();

private:
    void InitBox();
    void enableBoxes(bool enabled);
    void OpenBox(engine::Node* chosen);
    /// Shows the reward rising from the opened box.
    void boxOpenEnd(engine::Node* openedBox);
    /// Opens the other boxes, and leaves.
    void addCoinsMoveEnd();

    engine::Layer* boxLayer_;
    std::vector<engine::MenuItem*> boxes_;
    int reward_ = 0;
};
