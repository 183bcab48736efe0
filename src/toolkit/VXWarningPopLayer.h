// The panel of the video offers and rewards: one picture between a close button and an OK button.
#pragma once

#include "toolkit/FramedDialog.h"

namespace vx {

class VXWarningPopLayer : public FramedDialog {
public:
    static VXWarningPopLayer* create() { return engine::make<VXWarningPopLayer>(); }
    VXWarningPopLayer();

    /// Replaces what it showed before.
    void setContentNode(engine::Node* content);
};

} // namespace vx
