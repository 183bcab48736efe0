// The offer for a locked tool: its OK button pays diamonds, and its free button plays a video. It spends and
// checks nothing itself.
#pragma once

#include "toolkit/FramedDialog.h"

class CBPopLayer : public FramedDialog {
public:
    static CBPopLayer* create() { return engine::make<CBPopLayer>(); }
    CBPopLayer();

    engine::ControlButton* getFreeButton() const { return freeButton_; }

    /// Shows the tool on both buttons, and the price. Call it once.
    void unlockTool(int price, std::string_view picture);

private:
    engine::ControlButton* freeButton_;
};
