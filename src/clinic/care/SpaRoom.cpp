/*
 * Sets up a bathroom with a title bar, a tool shelf, a drop badge and a checklist, and leads the
 * play through its steps to the result display. A tool that is done ticks its checklist entry, and
 * those ticks go along to the display at the end.
 */
#include "clinic/care/SpaRoom.h"

#include "clinic/bars/TitleBar.h"
#include "engine/effect/ParticleSystem.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {
constexpr int kTitleZ = 1;
constexpr ChecklistBook::Setting kBook{.closedZ = 0, .openZ = 2, .iconDrop = 15};
} // namespace

SpaRoom::SpaRoom(std::string_view screenName, int& step, float badgeUp)
    : PlayRoom({screenName, Bathroom::kWall}),
      bathroom_(*this, GameSharedService::getGameInstance()->petKind), step_(step) {
    addTitleBar(kTitleZ, {this, &SpaRoom::selectNextStepCallback}, {this, &SpaRoom::bookItemClickCallback});
    const Node* shelf = bathroom_.addShelf("new/ui/ui_gjl.png", 0.2f);
    addDropBadge(bathroom_.toolLayer, {30, shelf->height() * badgeUp}, 99);
}

void SpaRoom::addChecklist(const std::vector<ChecklistBook::Entry>& entries) {
    addBook(entries, kBook);
}

void SpaRoom::tickWhenDone(BathTool* tool, int entry, Callback<> then) {
    // The tool finishes long after this method has returned, so the entry and the callback are
    // captured by value.
    const auto tick = [=, this] {
        addAt(bathroom_.petLayer, ParticleSystem::create("particles/pop.plist"), size().center(), 100);
        book()->bookPlayAnimation(entry);
        // Called after the tick, so it finds the checklist up to date.
        then();
    };
    tool->onDone = {this, tick};
}

void SpaRoom::lock(BathTool* tool, std::string_view key, std::string_view picture) {
    tool->lock(key, picture);
    tool->onLockedTouch = {this, [this, tool] { tool->offerUnlock(unlockFlow()); }};
}

void SpaRoom::showNextButton() const {
    // Swaps the buttons at once, without the shrink and bounce of the animated swap.
    titleBar()->getSkipButton()->setVisible(false);
    titleBar()->getRightButton()->setVisible(true);
}

void SpaRoom::selectNextStepCallback() {
    audio().playEffect(kMainButtonSound);
    // In step 2 the next button ends the play; before that it moves on to step 2.
    if (step_ == 2)
        return showDisplayScene();
    // Set first, so that enterSecondStep already runs with the new step.
    step_ = 2;
    enterSecondStep();
    titleBar()->showSkipButtonAnimated();
}

void SpaRoom::showDisplayScene() {
    bathroom_.hidePrompt();
    endPlay(bathroom_.petLayer, book()->ticks());
}

bool SpaRoom::touchBegan(const Touch& touch) {
    bathroom_.choosePawsAt(touch.location);
    return false;
}
