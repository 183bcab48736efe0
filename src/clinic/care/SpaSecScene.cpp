#include "clinic/care/SpaSecScene.h"

#include "clinic/bars/TitleBar.h"
#include "clinic/care/bath/GroomingTools.h"
#include "state/GameService.h"

using namespace engine;

namespace {

/// The rows of the book.
enum Row { kClipperRow, kPowderRow, kLotionRow };

constexpr DeskTool::Look kClipper{"new/nxz/nxz_1_dtz.png", "xz_tool_dtz.png"};
constexpr DeskTool::Look kPowder{"new/nxz/nxz_1_ssfa_1.png", "xz_tool_ssfc.png"};
constexpr DeskTool::Look kLotion{"new/nxz/nxz_1_rfla_1.png", "xz_tool_rflb.png"};

GameSharedService& shared() {
    return *GameSharedService::getGameInstance();
}

} // namespace

SpaSecScene::SpaSecScene() : SpaRoom("SpaSecScene", shared().spaSecStep, 1.2f) {
    const bool nailsDone = step_ == 2 && std::ranges::count(shared().nailClipped, false) == 0;
    if (step_ == 1)
        initThirdStep();
    else if (step_ == 2)
        resumeNailStep(nailsDone);

    const auto& done = shared().spaSecToolDone;
    addChecklist({{kClipper.picture, 20, done[kClipperRow]},
                  {kPowder.picture, 20, done[kPowderRow]},
                  {kLotion.picture, 40, done[kLotionRow]},
                  {"new/nxz/nxz_1_qz.png", 20, nailsDone}});
}

void SpaSecScene::initThirdStep() {
    constexpr Bathroom::Slot kPowderSlot{{0.5, 0.2}, {0.368, 1.1}};
    clipper_ = bathroom_.addTool<Clipper>(kClipper, {{0.2, 0.2}, {0.485, 1.1}});
    lotion_ = bathroom_.addTool<Lotion>(kLotion, {{0.8, 0.2}, {0.368, 1.1}}, BathTool::Nozzle{{0.2, 0.9}, 1});
    powder_ = bathroom_.addTool<Powder>(kPowder, kPowderSlot);
    powderStand_ = bathroom_.addStand("new/nxz/nxz_1_ssfa_2.png", kPowderSlot);
    powder_->tintAlong(powderStand_);
    lock(lotion_, "runFu", kLotion.picture);
    clipper_->wake();
    powder_->sleep();
    lotion_->sleep();

    shared().spaSecToolDone = {};
    const auto recordWhenDone = [this](BathTool* tool, Row row, Callback<> then) {
        const auto record = [row, then] {
            shared().spaSecToolDone[row] = true;
            then();
        };
        tickWhenDone(tool, row, {this, record});
    };
    recordWhenDone(clipper_, kClipperRow, {powder_, &DeskTool::wake});
    recordWhenDone(powder_, kPowderRow, {lotion_, &DeskTool::wake});
    recordWhenDone(lotion_, kLotionRow, {titleBar(), &TitleBar::showRightButtonAnimated});
}

void SpaSecScene::enterSecondStep() {
    setTouchEnabled(true);
    clipper_->glideTo({2.2, 0.2});
    powder_->glideTo({2.5, 0.18});
    Bathroom::glide(powderStand_, {2.5, 0.18});
    lotion_->glideTo({2.8, 0.2});
    if (shared().showNailHint)
        bathroom_.showPrompt();
}

void SpaSecScene::resumeNailStep(bool allClipped) {
    setTouchEnabled(true);
    if (!allClipped)
        return bathroom_.showPrompt();
    showNextButton();
    titleBar()->showTip();
}

void SpaSecScene::showDisplayScene() {
    SpaRoom::showDisplayScene();
    shared().forgetGrooming();
}

void SpaSecScene::playMiniGame() {
    GameService::instance()->setWillShowMoPub(true);
    SpaRoom::playMiniGame();
}

int SpaSecScene::takeBannerKind() {
    const bool otherKind = GameService::instance()->getWillShowMoPub();
    GameService::instance()->setWillShowMoPub(false);
    return otherKind ? 1 : 0;
}
