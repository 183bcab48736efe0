/*
 * Lays the tools out on a layer two pages wide and slides that layer under fixed page buttons.
 * addTool connects each tool to the scene: picking it up hides the page buttons, and its return
 * runs toolIsBack. Surgery is the shared state, as it holds the pet and the layers and knows
 * whether a tool is working. Both turnTo and nextScene ask it first. A tap on next during a
 * treatment is remembered in leaving_ and carried out when the tool is back.
 */
#include "clinic/older/VQ_BabyDoctor.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/doctor/tools/BandAidBox.h"
#include "clinic/doctor/tools/Monitors.h"
#include "clinic/doctor/tools/Ointment.h"
#include "clinic/doctor/tools/Syringe.h"
#include "clinic/doctor/tools/Thermometer.h"
#include "clinic/doctor/tools/Tweezers.h"
#include "clinic/older/DeskLamp.h"
#include "clinic/older/DisplayScene.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/room/PlayRoom.h"
#include "engine/action/Actions.h"
#include "engine/scene/PictureCache.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace {

constexpr std::string_view kWall = "ys_bg_1.png";

/// Its reading rises by a tenth of a degree every tenth of a second, at least once.
class TickingThermometer : public Thermometer {
public:
    using Thermometer::Thermometer;

protected:
    // Temperatures are in tenths of a degree. From 370 to 373 it shows 371, 372 and 373 in 0.3
    // seconds; with a target of 368 it still shows 371, so the sequence is never empty.
    Action countUp(int start, int target) override {
        std::vector<Action> ticks;
        for (int tenths = start + 1; tenths <= std::max(target, start + 1); ++tenths)
            ticks.push_back(sequence(delay(0.1f), call(this, [this, tenths] { showTemperature(tenths); })));
        return sequence(std::move(ticks));
    }
    float returnSeconds() const override { return 2; }
};

/// It aims at the middle of the bare patch's top edge.
class CentredSyringe : public Syringe {
public:
    explicit CentredSyringe(Surgery& surgery) : Syringe(surgery, 1) {}

protected:
    Point target() const override {
        // Moves the inherited target right by half the patch's width and leaves its height alone:
        // a patch 80 wide shifts it by 40.
        return Syringe::target() + surgery_.pet->injectionSpot()->size().at(0.5, 0);
    }
};

/// They carry a shard off the side of the second page that it points to.
class SidewaysTweezers : public Tweezers {
public:
    using Tweezers::Tweezers;

protected:
    Point dropPoint(const Node& shard) const override {
        // The second page spans one to two design widths. With a width of 480 and tweezers 60
        // wide, a shard turned to a negative angle goes to x 420 and any other, an upright one
        // included, to 1020. Both lie a tool's width outside the page.
        return shard.rotation() < 0 ? kSizeDevice.at(1, 0.1) - size().at(1, 0)
                                    : kSizeDevice.at(2, 0.1) + size().at(1, 0);
    }
};

// The corners must come in this order, or the size turns negative.
Rect between(Point bottomLeft, Point topRight) {
    return {bottomLeft, {topRight.x - bottomLeft.x, topRight.y - bottomLeft.y}};
}

/// A monitor goes no higher than keeps the end of its cable below the window.
Rect monitorLimits(const Node& monitor) {
    return between(kSizeDevice.at(0.1, 0.1), {kSizeDevice.width * 0.95, monitor.height() * 0.95});
}

} // namespace

Scene* VQ_BabyDoctor::scene() {
    pictures().removeUnused();
    // The wall is a layer of its own below the check-up, so nextScene has to name the picture
    // again for the display.
    auto* scene = Scene::create(WQBgLayer::layerWithFile(kWall));
    scene->addChild(make<VQ_BabyDoctor>());
    return scene;
}

VQ_BabyDoctor::VQ_BabyDoctor()
    : surgery_(*this, GameSharedService::getGameInstance()->selectedPetKind.value_or(PetKind::Cat)) {
    addDesk();
    createToolsBar();
    addTopButtonsAndLamp();
}

void VQ_BabyDoctor::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(true, true, 0);
}

void VQ_BabyDoctor::addDesk() {
    auto* layer = addPinnedLayer(this, anchor::bottomLeft, 2);
    surgery_.toolLayer->setZ(2);
    auto* desk = addSprite(layer, "ys_tool_tp.png", {}, 0, anchor::bottomLeft);
    desk->setScaleX(kSizeDevice.width / desk->width());

    pageLeftItem_ = addMenuButton(layer, {"ui_front_1.png", "ui_front_2.png"}, {0, desk->height()},
                                  {this, [this] { turnTo(Page::Instruments); }}, {.anchor = anchor::left});
    pageRightItem_ =
        addMenuButton(layer, {"ui_front_3.png", "ui_front_4.png"}, {kSizeDevice.width, desk->height()},
                      {this, [this] { turnTo(Page::Remedies); }}, {.anchor = anchor::right});
    // Needs both buttons. The desk opens on the instruments, so only the one to the remedies
    // shows.
    showPageButton(true);
}

void VQ_BabyDoctor::addTopButtonsAndLamp() {
    // The top edge left free by the ad; the next button, the games button and the lamp all hang
    // from it.
    const float ceiling = kSizeDevice.height - adHeight();
    auto* layer = addPinnedLayer(this, anchor::topLeft, 3);
    nextItem_ =
        addMenuButton(layer, {"ui_next_1.png", "ui_next_2.png"}, {}, {this, &VQ_BabyDoctor::nextScene},
                      {.sound = kMainButtonSound, .anchor = anchor::right});
    nextItem_->setPosition({kSizeDevice.width, ceiling - nextItem_->height() * 0.7});
    layer->addChild(make<DeskLamp>(ceiling));

    auto* games = layer->addChild(DailyTaskButton::create(), 99);
    games->setPosition({width() * 0.5, ceiling - games->height() * 0.6});
    games->startAnimation();
    games->onTap({this, [] {
                      audio().playEffect(kMainButtonSound);
                      openMiniGames();
                  }});
}

void VQ_BabyDoctor::createToolsBar() {
    auto* thermometer = make<TickingThermometer>(surgery_, DeskTool::Look{"ys_tool_twj.png"});
    // Taken as the measure for the heights of all four instruments, so that they line up.
    const float unit = thermometer->height();
    thermometer->setRotation(45);
    addTool(thermometer, 0.74f, unit * 0.8f, anchor::top);

    auto* heart = make<HeartMonitor>(surgery_, DeskTool::Look{"ys_tool_xdj_1.png"});
    heart->setLimits(monitorLimits(*heart));
    heart->setLanding({0.1, 0.3});
    addTool(heart, 0.35f, unit * 0.8f, {0.75, 1});

    auto* stethoscope = make<Stethoscope>(surgery_, DeskTool::Look{"ys_tool_tzq_2.png"});
    stethoscope->setLimits(
        between(kSizeDevice.at(0.05, 0.1), {stethoscope->width() * 0.9, kSizeDevice.height * 0.9}));
    stethoscope->setLanding({0.25, 0.25});
    addTool(stethoscope, 0.2f, unit * 0.85f, anchor::topRight);

    auto* brain = make<BrainMonitor>(surgery_, DeskTool::Look{"ys_tool_ntp.png"});
    brain->setLimits(monitorLimits(*brain));
    brain->setLanding({0, 0.5});
    addTool(brain, 0.85f, unit * 0.85f, anchor::top);

    auto* ointment = make<Ointment>(surgery_, DeskTool::Look{"ys_tool_yg_1.png", "ys_tool_yg_2.png"});
    addTool(ointment, 1.9f, ointment->height() * 0.1f, anchor::bottom, 1);

    auto* syringe = make<CentredSyringe>(surgery_);
    // Ties two tools together: a finished injection puts the thermometer into its normal mode. The
    // thermometer must therefore be made before the syringe.
    syringe->onDone = {thermometer, [thermometer] { thermometer->setNormalTemperatureMode(); }};
    addTool(syringe, 1.75f, ointment->height(), anchor::top);

    auto* box = make<BandAidBox>(surgery_, DeskTool::Look{"ys_tool_ckt_hez.png"});
    addTool(box, 1.4f, box->height() * 0.7f, anchor::center);

    tweezers_ = make<SidewaysTweezers>(surgery_, DeskTool::Look{"ys_tool_nz_1.png"});
    addTool(tweezers_, 1.15f, tweezers_->height(), anchor::top, 1);
}

void VQ_BabyDoctor::addTool(TreatmentTool* tool, float across, float y, Point anchor, int z) {
    surgery_.toolLayer->addChild(tool, z);
    tool->setAnchor(anchor);
    // With a design width of 480, 1.4 gives x 672, which is 192 into the second page. It comes
    // into view once turnTo has moved the layer.
    tool->setHome({kSizeDevice.width * across, y});
    tool->onPickedUp = {this, [this, isInstrument = across < 1] {
                            showPageButton(false);
                            if (isInstrument) // for the rest of the visit
                                nextItem_->setVisible(false);
                        }};
    tool->onBack = {this, &VQ_BabyDoctor::toolIsBack};
}

// Runs for each tool that returns. nextScene asks again whether a tool is working, so the scene
// waits on if another one is.
void VQ_BabyDoctor::toolIsBack() {
    showPageButton(true);
    if (leaving_)
        nextScene();
}

/// A working tool would slide off the pet with its page.
void VQ_BabyDoctor::turnTo(Page page) {
    if (surgery_.isToolWorking())
        return;
    // Set before the buttons are updated, because showPageButton chooses by page_.
    page_ = page;
    showPageButton(true);
    Node* bar = surgery_.toolLayer;
    // Ends a slide that is still running, so that two moves do not pull at the layer. The new move
    // has a fixed goal and may start from anywhere between the pages.
    bar->stopAllActions();
    bar->run(moveTo(0.3f, {page == Page::Remedies ? -width() : 0, 0}));
}

void VQ_BabyDoctor::showPageButton(bool shown) {
    pageLeftItem_->setVisible(shown && page_ == Page::Remedies);
    pageRightItem_->setVisible(shown && page_ == Page::Instruments);
}

/// The pet cannot leave with a tool on it, so it waits for that to finish. Nothing here tells a child that
/// the tweezers want a shake, so they are made to pull.
void VQ_BabyDoctor::nextScene() {
    surgery_.pet->hush();
    // Assigned on each call, so the wish to leave is dropped as soon as no tool is working.
    leaving_ = surgery_.isToolWorking();
    if (leaving_)
        return tweezers_->pullShard();
    // The marks are hidden before the pet's layer is handed to the display, so that they do not
    // show on the finished pet.
    surgery_.hideMarks();
    fadeToScene(DisplayScene::scene(PlayRoom::takeForDisplay(surgery_.petLayer, kWall)), 0.7f);
}
