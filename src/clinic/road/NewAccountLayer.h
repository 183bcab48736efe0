// The settlement of one play: a row for each tool, a bar that fills with the coins earned, and the next
// button that pays them. Its opener calls `setPicture`, `setCoinProgress` and `btnAnimation`, and decides
// where the buttons lead.
#pragma once

#include "clinic/road/WorkPlaceRooms.h"
#include "toolkit/FramedDialog.h"

class NewAccountLayer : public FramedDialog {
public:
    NewAccountLayer();

    engine::ControlButton* getNextButton() const { return nextButton_; }
    engine::ControlButton* getRetryButton() const { return retryButton_; }
    engine::ControlButton* getSkipButton() const { return skipButton_; }
    /// The coins earned.
    int getAllGetCoins() const { return earned_; }

    /// Adds the rows, whose coins pop in one after another. `used` has a flag for each tool.
    void setPicture(std::span<const PaidTool> tools, const std::vector<bool>& used);
    /// Adds the bar.
    void setCoinProgress();
    /// Has the bottom buttons pop in after the rows.
    void btnAnimation();
    /// Adds the picture that says that tools were left out.
    void setPictureSkip();

    /// How a row's coins appear, after `seconds`.
    static engine::Action popIn(float seconds);

private:
    engine::ControlButton* addBottomButton(std::string_view picture, float across);
    /// Pays, the first time only.
    void AddCoin();

    engine::ControlButton* nextButton_;
    engine::ControlButton* retryButton_;
    engine::ControlButton* skipButton_;
    int earned_ = 0;
    int total_ = 0;
    float rowsEndTime_ = 0.5f;
    bool paid_ = false;
};
