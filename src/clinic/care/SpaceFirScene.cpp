#include "clinic/care/SpaceFirScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/TitleBar.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

/// The rows of the book.
enum Row { kSoapRow, kShowerRow, kTowelRow, kDryerRow };

constexpr Point kShowerHead{0.12, 0.86};
constexpr DeskTool::Look kSoap{"new/nxz/nxz_2_fz_3.png", "xz_tool_fz.png"};
constexpr DeskTool::Look kShower{"new/nxz/nxz_2_lpt.png", "xz_tool_lpt.png", kShowerHead};
constexpr DeskTool::Look kTowel{"new/nxz/nxz_2_mj.png", "xz_tool_mj.png"};
constexpr DeskTool::Look kDryer{"new/nxz/nxz_2_dcf.png", "xz_tool_dcf.png"};

} // namespace

SpaceFirScene::SpaceFirScene()
    : SpaRoom("SpaFirScene", GameSharedService::getGameInstance()->spaceFirStep, 1.1f) {
    ZQAD::showAD(true, true, 1);
    addChecklist({{"new/nxz/nxz_2_fz_1.png"}, {kShower.picture}, {kTowel.picture}, {kDryer.picture, 40}});
    if (step_ != 1)
        return;
    bathroom_.wash->coverWithDirt();
    initFirstStep();
}

void SpaceFirScene::initFirstStep() {
    washing_ = WashingSet{
        .dish = bathroom_.addStand("new/nxz/nxz_2_fz_2.png", WashingSet::kDish),
        .soap = bathroom_.addTool<Soap>(kSoap, WashingSet::kDish),
        .shower = bathroom_.addTool<Shower>(kShower, {WashingSet::kShowerPlace, kShowerHead},
                                            BathTool::Nozzle{{0, 0.92}, 1}),
        .towel = bathroom_.addTool<Towel>(kTowel, WashingSet::kTowel),
    };
    const auto [dish, soap, shower, towel] = *washing_;
    soap->tintAlong(dish);
    tickWhenDone(soap, kSoapRow, {shower, &DeskTool::wake});
    tickWhenDone(shower, kShowerRow, {towel, &DeskTool::wake});
    tickWhenDone(towel, kTowelRow, {this, &SpaceFirScene::finishStep});
    shower->sleep();
    towel->sleep();

    soap->wake();
    dish->run(DeskTool::pulseAction());
    const auto restDish = [this] {
        washing_->dish->stopAllActions();
        washing_->dish->setScale(1);
    };
    soap->onPickedUp = {this, restDish};
}

void SpaceFirScene::initSecondStep() {
    dryer_ = bathroom_.addTool<HairDryer>(kDryer, {{0.5, 0.14}, {0.5, 0.781}});
    lock(dryer_, "Blower", kDryer.picture);
    tickWhenDone(dryer_, kDryerRow, {this, &SpaceFirScene::finishStep});
}

void SpaceFirScene::initThirdStep() {
    if (!dyeAndPowder_)
        dyeAndPowder_.emplace(bathroom_);
}

void SpaceFirScene::finishStep() {
    titleBar()->showRightButtonAnimated();
    showNextButton();
}

/// The pet is clean all over, whatever was rubbed.
void SpaceFirScene::enterSecondStep() {
    washing_->putAway();
    bathroom_.wash->clear();
    bathroom_.drops->dropsDisAppear();
    if (dryer_)
        dryer_->glideTo({0.5, 0.18});
    else
        initSecondStep();
}

void SpaceFirScene::selectUpStepCallback() {
    audio().playEffect(kMainButtonSound);
    if (step_ != 2)
        return;
    step_ = 1;
    bathroom_.wash->coverWithFur();
    bathroom_.pet->updateFaceStatus();
    bathroom_.pet->showNormalAnimation();
    if (washing_)
        washing_->bringBack();
    else
        initFirstStep();
    if (dryer_)
        dryer_->glideTo({2.2, 0.18});
}
