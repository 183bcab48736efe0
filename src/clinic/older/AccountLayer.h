// The older settlement of a play: a row for each tool. Its done button reveals what they paid and the total,
// and then gives way to the finish button, which pays. Its owner decides where that leads.
#pragma once

#include "clinic/popups/ToolRow.h"
#include "clinic/road/WorkPlaceRooms.h"
#include "toolkit/FramedDialog.h"

class AccountLayer : public FramedDialog {
public:
    AccountLayer();

    engine::ControlButton* getFinishButton() const { return finishButton_; }
    /// The coins earned.
    int getAllGetCoins() const { return earned_; }
    void setAllGetCoins(int coins) { earned_ = coins; }

    /// Adds the rows, the total and the tip. `used` has a flag for each tool; a spare one counts for the tip.
    void setPicture(std::span<const PaidTool> tools, const std::vector<bool>& used);
    /// The tip that a tool was left out. The done button becomes a skip button.
    void setPictureSkip();
    /// The tip that every tool was used.
    void setPictureDone();

private:
    void DoneAnimation();
    /// Pays, the first time only.
    void AddCoin();

    engine::ControlButton* finishButton_;
    engine::Sprite* totalRow_;
    engine::Sprite* tip_ = nullptr;
    std::vector<ToolRow> rows_;
    int earned_ = 0;
    bool paid_ = false;
};
