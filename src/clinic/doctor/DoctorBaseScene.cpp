/*
 * Runs a treatment room as a list of steps, where a step's index is the same in the tools and in
 * the book's entries. The constructors add the steps, then init() builds the book and wakes the
 * first tool. A finished tool calls completeStep(), which marks the book and wakes the next tool
 * or brings the next button. The button, the book and the way out all check that no tool is
 * working.
 */
#include "clinic/doctor/DoctorBaseScene.h"

#include "clinic/bars/DailyTaskButton.h"
#include "clinic/bars/TitleBar.h"
#include "clinic/doctor/tools/BandAidBox.h"
#include "clinic/doctor/tools/Ointment.h"
#include "clinic/doctor/tools/Tweezers.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

using namespace engine;

namespace {
constexpr int kTitleZ = 4;
// Closed, the book lies below the title bar at z 4; open, it lies above it.
constexpr ChecklistBook::Setting kBook{.closedZ = 3, .openZ = 5, .iconDrop = 30};
constexpr int kHintZ = 10;
} // namespace

DoctorBaseScene::DoctorBaseScene(std::string_view screenName, float tweezersAcross, float ointmentAcross)
    : PlayRoom({screenName}), surgery_(*this, GameSharedService::getGameInstance()->petKind) {
    addTitleBar(kTitleZ, {this, &DoctorBaseScene::selectNextStepCallback},
                {this, &DoctorBaseScene::bookItemClickCallback});

    auto* desk = addSprite(surgery_.toolLayer, "new/ui/ui_dt_zm.jpg", {}, 0, {0, 0.3});
    desk->setScaleX(kSizeDevice.width / desk->width());
    addDropBadge(surgery_.toolLayer, {60, desk->height() * 1.2}, 1);

    // The hints get a pinned layer of their own, so that they show above the title bar and the
    // open book.
    addStep<Tweezers>({"new/nys/nys_nz.png", "ys_tool_nz_1.png"}, {tweezersAcross, 1.1f, anchor::top, 21})
        ->showHintsIn(addPinnedLayer(this, anchor::bottomLeft, kHintZ));
    addStep<Ointment>({"new/nys/nys_yg_1.png", "ys_tool_yg_2.png"}, {ointmentAcross, 0.1f, anchor::bottom});
}

// With the default slot a tool is centred 0.55 of its height up, which leaves 0.05 of it free
// below.
void DoctorBaseScene::addStep(TreatmentTool* tool, std::string_view bookPicture, Slot slot) {
    surgery_.toolLayer->addChild(tool, slot.z);
    tool->setAnchor(slot.anchor);
    tool->setHome({kSizeDevice.width * slot.across, tool->height() * slot.up});
    // The index is taken before the tool is added, so the first tool gets 0. It is captured by
    // value, because the list goes on growing.
    tool->onDone = {this, [this, step = static_cast<int>(tools_.size())] { completeStep(step); }};
    tools_.push_back(tool);
    entries_.push_back({bookPicture});
}

void DoctorBaseScene::addBandAidStep(float across) {
    addStep<BandAidBox>({"new/nys/nys_ckt.png"}, {across, 0.6f, anchor::center, 2});
}

// It works on whatever was added last, so it must follow that step's addStep() directly. The
// caller must allow for a null badge.
Sprite* DoctorBaseScene::lockLastStep(std::string_view key, float badgeUp) {
    TreatmentTool* tool = tools_.back();
    entries_.back().coins = 40;
    tool->onLockedTouch = {this, [this, tool] { tool->offerUnlock(unlockFlow()); }};
    return tool->lock(key, entries_.back().picture, badgeUp);
}

void DoctorBaseScene::init() {
    PlayRoom::init();
    addBook(entries_, kBook);
    // All tools are put to sleep before the first is woken, so the order of steps holds from the
    // start.
    for (TreatmentTool* tool : tools_)
        tool->sleep();
    tools_.front()->wake();
}

// With five steps, finishing step 1 wakes tool 2, and finishing step 4 brings the button.
void DoctorBaseScene::completeStep(int step) {
    book()->bookPlayAnimation(step);
    if (step + 1 < std::ssize(tools_))
        tools_[step + 1]->wake();
    else
        titleBar()->showRightButtonAnimated();
}

void DoctorBaseScene::selectNextStepCallback() {
    if (surgery_.isToolWorking())
        return;
    audio().playEffect(kMainButtonSound);
    showDisplayScene();
}

/// While a tool works the book only rises above the title bar; it does not open.
void DoctorBaseScene::bookItemClickCallback() {
    if (surgery_.isToolWorking())
        book()->setZ(kBook.openZ);
    else
        book()->open();
}

/// A finger that held a tool when the book opened can still set it to work. The pet cannot leave with that.
void DoctorBaseScene::showDisplayScene() {
    if (surgery_.isToolWorking())
        return;
    // The marks are children of the pet layer, which is handed to endPlay(), so they are hidden
    // first.
    surgery_.hideMarks();
    endPlay(surgery_.petLayer, book()->ticks());
    surgery_.leaveTheRoomBehind();
}
