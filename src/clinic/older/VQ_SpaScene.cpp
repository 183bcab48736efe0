/*
 * Runs the bath as four steps on one Bathroom, which holds the pet and the tools. The constructor
 * picks the step from spaceFirStep, and enter then sets the buttons, the touch handling and the
 * tools for it. From there the step can only go down: selectUpStepCallback clears away the current
 * step, stores the lower number and enters it. The next button leaves for the display scene with
 * the pet's layer.
 */
#include "clinic/older/VQ_SpaScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/care/bath/WashingSet.h"
#include "clinic/older/DisplayScene.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/room/PlayRoom.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace {

GameSharedService& shared() {
    return *GameSharedService::getGameInstance();
}

} // namespace

Scene* VQ_SpaScene::scene() {
    auto* scene = Scene::create(WQBgLayer::layerWithFile(Bathroom::kWall));
    scene->addChild(make<VQ_SpaScene>());
    return scene;
}

VQ_SpaScene::VQ_SpaScene() : bathroom_(*this, shared().selectedPetKind.value_or(PetKind::Cat)) {
    bathroom_.addShelf("xz_tool_tp.png", 0);
    addButtons();
    const int step = shared().spaceFirStep;
    // Values 1 to 3 are taken as they are, and anything else starts at Dyeing: 2 gives Drying,
    // while 0 or 7 gives Dyeing. The buttons must exist by now, because enter shows and hides
    // them.
    enter(step >= 1 && step <= 3 ? static_cast<Step>(step) : Step::Dyeing);
    if (step_ == Step::Washing)
        bathroom_.wash->coverWithDirt();
}

void VQ_SpaScene::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(true, true, 0);
}

void VQ_SpaScene::addButtons() {
    auto* layer = addPinnedLayer(this, anchor::top);
    // The drop is counted in the button's own heights below the ad: 0.6 puts a button 100 high at
    // 60 below it.
    const auto hang = [this](Node* button, float across, float drop) {
        button->setPosition(kSizeDevice.at(across, 1) - Point{0, adHeight() + drop * button->height()});
    };
    previousItem_ = addMenuButton(layer, {"ui_front_1.png", "ui_front_2.png"}, {},
                                  {this, &VQ_SpaScene::selectUpStepCallback},
                                  {.sound = kMainButtonSound, .anchor = anchor::left});
    nextItem_ = addMenuButton(layer, {"ui_front_3.png", "ui_front_4.png"}, {},
                              {this, &VQ_SpaScene::selectNextStepCallback}, {.anchor = anchor::right});
    doneItem_ = addMenuButton(layer, {"ui_next_1.png", "ui_next_2.png"}, {}, {}, {.anchor = anchor::right});
    auto* miniGames = layer->addChild(DailyTaskButton::create(), 99);
    miniGames->onTap({this, [] { pushMiniGames(); }});
    miniGames->startAnimation();

    hang(previousItem_, 0, 0.6f);
    hang(nextItem_, 1, 0.6f);
    hang(doneItem_, 1, 0.7f);
    hang(miniGames, 0.5f, 0.6f);
}

// As steps are walked downwards, each is entered at most once in a scene, so its tools are never
// added twice.
void VQ_SpaScene::enter(Step step) {
    step_ = step;
    previousItem_->setVisible(step != Step::Washing);
    nextItem_->setVisible(step != Step::Dyeing);
    // The next and done items share the top right corner, so exactly one of them shows at a time.
    doneItem_->setVisible(step == Step::Dyeing);
    setTouchEnabled(step == Step::Paws);
    if (step == Step::Washing)
        initFirstStep();
    else if (step == Step::Drying)
        initSecondStep();
    else if (step == Step::Dyeing)
        dyeAndPowder_.emplace(bathroom_);
}

void VQ_SpaScene::initFirstStep() {
    bathroom_.addStand("xz_tool_fzh.png", WashingSet::kDish);
    bathroom_.addTool<Soap>({"xz_tool_fz.png"}, {{0.18, 0.12}});
    bathroom_.addTool<Shower>({"xz_tool_lpt.png"}, {WashingSet::kShowerPlace, {0.04, 0.94}},
                              BathTool::Nozzle{{-0.01, 0.92}, -1});
    bathroom_.addTool<Towel>({"xz_tool_mj.png"}, WashingSet::kTowel);
}

void VQ_SpaScene::initSecondStep() {
    dryer_ = bathroom_.addTool<HairDryer>({"xz_tool_dcf.png"}, {{0.2, 0.18}, {0.5, 0.781}});
    clipper_ = bathroom_.addTool<Clipper>({"xz_tool_dtz.png"}, {{0.8, 0.2}, {0.485, 0.89}});
}

void VQ_SpaScene::selectUpStepCallback() {
    switch (step_) {
    case Step::Washing: return;
    case Step::Drying:
        // Both pointers are set by now, since entering Drying ran initSecondStep. Each tool goes 2
        // further across than its place there: 0.2 to 2.2 and 0.8 to 2.8.
        dryer_->glideTo({2.2, 0.18});
        clipper_->glideTo({2.8, 0.2});
        bathroom_.wash->coverWithFur();
        bathroom_.pet->updateFaceStatus();
        bathroom_.pet->showNormalAnimation();
        break;
    case Step::Paws: bathroom_.hidePrompt(); break;
    case Step::Dyeing:
        dyeAndPowder_->putAway();
        bathroom_.pet->showNormalAnimation();
        // The prompt belongs to the Paws step being returned to; leaving that step by either
        // button hides it again.
        if (shared().showNailHint)
            bathroom_.showPrompt();
        break;
    }
    // Kept in the shared state, so a bath built later starts at the step last walked back to. From
    // Dyeing this stores 3, which is Paws.
    shared().spaceFirStep = static_cast<int>(step_) - 1;
    enter(static_cast<Step>(shared().spaceFirStep));
}

void VQ_SpaScene::selectNextStepCallback() {
    bathroom_.hidePrompt();
    fadeToScene(DisplayScene::scene(PlayRoom::takeForDisplay(bathroom_.petLayer, PlayRoom::kClinicWall)),
                0.7f);
}

bool VQ_SpaScene::touchBegan(const Touch& touch) {
    // Touches are switched on in the Paws step alone, so a tap elsewhere in the bath never chooses
    // paws.
    bathroom_.choosePawsAt(touch.location);
    return false;
}
