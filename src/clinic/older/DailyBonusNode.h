// Offers a bonus for a video once a day. The scene pays for the video; this node remembers that it was seen.
#pragma once

#include "toolkit/FramedDialog.h"

namespace vx {

class DailyBonusNode : public engine::Node {
public:
    /// The box was closed without the bonus, so a title bar may show the badge.
    static constexpr std::string_view kAddBadgeNotice = "TITLEBAR_ADD_DAILYBONUS_BUTTON";

    enum class BonusType {
        Box,  ///< Pops the box up on the first visit of the day.
        Badge ///< A button in its parent's top-right corner, which opens the box again later that day.
    };

    /// Adds a node to `parent`, unless there is no bonus to offer.
    static void CreatDailyBonusBox(engine::Node* parent, BonusType type);
    /// Days change at midnight UTC.
    static std::string getTodaysString();

    explicit DailyBonusNode(BonusType type) : type_(type) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Whether nothing is left to offer today. A box starts the new day, if there is one.
    bool isRewardBonusTody();
    void createTitleBtn();
    void showDailyBox();
    /// Plays the video, if one is ready.
    void wathcVideo();
    void showVideoNow();
    void setGetTodayBonus();
    /// Closes the box. Only a badge whose bonus is still due stays.
    void canceVideo();

    BonusType type_;
    engine::Weak<FramedDialog> box_;
    bool got_ = false;
    bool shown_ = false;
};

} // namespace vx
