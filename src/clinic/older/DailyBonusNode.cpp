/*
 * Keeps the day's state in saved values, so that it outlives the nodes that offer the bonus.
 * CreatDailyBonusBox first calls isRewardBonusTody, which also loads the flags that onEnter goes
 * by. From there both kinds of node share one path: showDailyBox opens the box, its buttons lead
 * to wathcVideo or canceVideo, and canceVideo decides whether the node stays. A notice tells of a
 * finished video, and setGetTodayBonus records it.
 */
#include "clinic/older/DailyBonusNode.h"

#include "bridge/ZQSpread.h"
#include "engine/core/Clock.h"
#include "engine/core/Notices.h"
#include "state/Saved.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/WQUtilities.h"

using namespace engine;

namespace vx {
namespace {

// The default cannot equal a string from getTodaysString, so the very first run counts as a new
// day.
const Saved<std::string> kLastDay{"lastRewardedDay", "firstday"};
const Saved<bool> kShownToday{"isShowDailyBonusBoxToday"};
const Saved<bool> kGotToday{"isGetDailyBonus"};

class DailyBox : public FramedDialog {
public:
    DailyBox() : FramedDialog("extensions/commonui/ui_dbj_1.png") {
        addCancelButton({"extensions/commonui/ui_gb_3.png"}, fraction(0.93, 0.93), {.zooms = true});
        addOKButton({"extensions/adModule/dailyBonus/ui_getit.png"}, fraction(0.5, 0.2), {.zooms = true});
        addSprite(frame(), "extensions/adModule/dailyBonus/ui_fsg.png", fraction(0.5, 0.6));
        addSprite(frame(), "extensions/adModule/dailyBonus/ui_jbzs.png", fraction(0.5, 0.6));
        addSprite(frame(), "extensions/adModule/dailyBonus/ui_everyday.png", fraction(0.5, 0.9));
    }
};

} // namespace

void DailyBonusNode::CreatDailyBonusBox(Node* parent, BonusType type) {
    auto* node = make<DailyBonusNode>(type);
    // Asked before the node is added, because onEnter reads the shown_ that this call sets.
    if (!node->isRewardBonusTody())
        parent->addChild(node, 10000);
}

std::string DailyBonusNode::getTodaysString() {
    constexpr int kSecondsPerDay = 86400;
    // The division drops the time of day: 1700000000 / 86400 gives 19675, so the string stays
    // DailyBonusAt19675 until the day ends.
    return "DailyBonusAt" + std::to_string(wallclock::now() / kSecondsPerDay);
}

bool DailyBonusNode::isRewardBonusTody() {
    const std::string today = getTodaysString();
    shown_ = kLastDay.get() == today;
    if (!shown_) {
        // A badge leaves the new day unstarted, so that a box can still be the first to come up.
        if (type_ == BonusType::Badge)
            return true;
        kLastDay.set(today);
        kGotToday.set(false);
    }
    kShownToday.set(shown_);
    got_ = kGotToday.get();
    return got_;
}

void DailyBonusNode::onEnter() {
    notices().observe(kDailyBonusFinishedNotice, {this, &DailyBonusNode::setGetTodayBonus});
    if (type_ == BonusType::Badge)
        createTitleBtn();
    else if (shown_)
        removeFromParent();
    else
        scheduleOnce("showDailyBox", 0.5f, {this, &DailyBonusNode::showDailyBox});
}

void DailyBonusNode::onExit() {
    notices().stopObserving(this);
}

void DailyBonusNode::createTitleBtn() {
    // Entering the tree again would otherwise add a second badge.
    removeAllChildren();
    constexpr std::string_view kPicture = "extensions/commonui/map_szq.png";
    auto* badge = addSprite(this, kPicture, parent()->size().at(0.95, 1) - Point{4, 4});
    const Point middle = badge->size().center();
    addLabel(badge, "1", {.size = 12, .font = "NTAILUB.TTF"}, colors::white, middle - Point{0, 1});
    // An invisible square as high as the parent, so that the tap area does not depend on the size
    // of the picture.
    auto* button = addButton(badge, {kPicture}, middle + Point{4, 4}, {this, &DailyBonusNode::showDailyBox},
                             {.priority = priority::kPopUp, .anchor = anchor::topRight});
    button->setSize({parent()->height(), parent()->height()});
    button->setOpacity(0);
}

void DailyBonusNode::showDailyBox() {
    if (box_)
        return;
    box_ = openDialog<DailyBox>(director().runningScene());
    box_->getCancleButton()->onTap({this, &DailyBonusNode::canceVideo});
    box_->getOKButton()->onTap({this, &DailyBonusNode::wathcVideo});
}

void DailyBonusNode::wathcVideo() {
    if (ZQSpread::isCBVideoReady())
        return scheduleOnce("showVideoNow", 0.1f, {this, &DailyBonusNode::showVideoNow});
    WQUtilities::showNotLoadedMessage();
    canceVideo();
}

void DailyBonusNode::showVideoNow() {
    ZQSpread::showCBVideo(VIDEO_REQUEST_TYPE::DailyBonus);
    canceVideo();
}

void DailyBonusNode::setGetTodayBonus() {
    if (kVideoReqestType() != VIDEO_REQUEST_TYPE::DailyBonus)
        return;
    got_ = true;
    kGotToday.set(true);
    canceVideo();
}

// box_ is emptied before the box closes, so a second call finds nothing to close and a badge can
// open a new box later. A Box node without the bonus asks for a badge by notice, then leaves. Once
// got_ is set, either kind leaves without that notice.
void DailyBonusNode::canceVideo() {
    if (FramedDialog* box = std::exchange(box_, nullptr))
        box->close();
    if (!got_ && type_ == BonusType::Badge)
        return;
    if (!got_)
        notices().post(kAddBadgeNotice);
    removeFromParent();
}

} // namespace vx
