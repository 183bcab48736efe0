/*
 * Gives three tools one course of treatment: once the slide ends, `treat` shows the reading,
 * waits, and `endReading` takes it down, sends the tool home and reports it done. Each tool
 * supplies its target and its own display. The sound is started from `showReading` and repeated by
 * a timer that all of them name alike, and the shared ending stops it.
 */
#include "clinic/doctor/tools/Monitors.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

using namespace engine;

namespace {

constexpr std::string_view kSoundTimer = "reading sound";
constexpr std::string_view kElectrode = "ys_tool_xdj_2.png";
constexpr Point kBrainArrow = kSizeDevice.at(0.8, 0.71);

/// The part of the room in which a cable can be dragged, up to `right`.
constexpr Rect playArea(float right) {
    const Point corner = kSizeDevice.at(0.1, 0.1);
    // The second pair is a size, so the left margin is taken off `right`. For the monitors the
    // area runs from 10 to 95 percent of the width and from 10 to 90 percent of the height.
    return {corner, {right - corner.x, kSizeDevice.height * 0.8}};
}
constexpr Rect kMonitorArea = playArea(kSizeDevice.width * 0.95f);

} // namespace

void ReadingTool::treat() {
    showReading();
    // The reading lasts 2, 3, 4 or 5 whole seconds.
    run(sequence(delay(static_cast<float>(2 + rng::next31() % 4)), call(this, &ReadingTool::endReading)));
}

void ReadingTool::endReading() {
    // The timer goes first, so that no new sound starts after the last one is stopped.
    unschedule(kSoundTimer);
    audio().stopEffect(toolSoundId_);
    hideReading();
    showHeld(false);
    goHome(0.3f);
    onDone();
}

void ReadingTool::playToolSound(std::string_view sound) {
    // The timer keeps only a view of the name, so the text must outlive it, as a string literal
    // does. Each play overwrites the id, and so `endReading` stops the latest one.
    const auto play = [this, sound] { toolSoundId_ = audio().playEffect(sound); };
    play();
    schedule(kSoundTimer, 1, {this, play});
}

void ReadingTool::addTrace(Node* screen, std::string_view picture, Callback<> swept) {
    static constexpr int kSlices = 20;
    auto* trace = addSprite(screen, picture, {}, 0, anchor::bottomLeft);
    const auto sweep = [whole = trace->size()](Node& node, float progress) {
        // There are 21 steps of 0.05 seconds, from 0 slices to 20. At progress 0.5 the product is
        // 10.5, which gives 10 slices, half the picture. At progress 1 it would be 21, which the
        // cap holds to 20.
        const int slices = std::min(static_cast<int>(progress * (kSlices + 1)), kSlices);
        static_cast<Sprite&>(node).setTextureRect({0, 0, whole.width * slices / kSlices, whole.height});
    };
    // Without this the whole trace could show before the first step of the action.
    sweep(*trace, 0);
    trace->run(forever(sequence(animateWith((kSlices + 1) * 0.05f, sweep), call(trace, swept))));
}

Stethoscope::Stethoscope(Surgery& surgery, const Look& look) : ReadingTool(surgery, look) {
    setLimits(playArea(kSizeDevice.width - width() * 0.7f));
}

Point Stethoscope::target() const {
    return kSizeDevice.at(0.584375, 0.4854);
}

void Stethoscope::showReading() {
    if (readingIcon_)
        return readingIcon_->setOpacity(255);
    readingIcon_ = addDisplay("ys_tool_ax.png", 2, 0.65f);
    readingIcon_->setScale(0.8f);
    readingIcon_->run(pulseAction(0.8f, 1));
    playToolSound("sound/xintiao.mp3");
}

HeartMonitor::HeartMonitor(Surgery& surgery, const Look& look)
    : ReadingTool(surgery, look, {0.17, 0}),
      electrodeOnProbe_(addSprite(heldSprite(), kElectrode, kMiddle, -1)) {
    setLimits(kMonitorArea);
}

Point HeartMonitor::target() const {
    return kSizeDevice.at(0.63125, 0.483);
}

void HeartMonitor::showReading() {
    // The electrode seems to pass from the probe to the pet: one picture is hidden as the other is
    // added, and `hideReading` swaps them back.
    electrodeOnProbe_->setVisible(false);
    electrodeOnPet_ = addSprite(surgery_.pet, kElectrode, besideTarget({0.1, 0.3}), 10, {0.75, 1});

    screen_ = addDisplay("ys_tool_xdt_2.png", 1);
    auto* flash = addSprite(screen_, "ys_tool_xdt_3.png", kMiddle);
    flash->setOpacity(0);
    // The flash blinks after each full sweep. Its 0.4 seconds end well before the next, which
    // comes 1.05 seconds later.
    addTrace(screen_, "ys_tool_xdt_1.png",
             {flash, [flash] { flash->run(sequence(fadeIn(0.1f), fadeOut(0.3f))); }});
    playToolSound("sound/xindiantu.mp3");
}

void HeartMonitor::hideReading() {
    electrodeOnPet_->removeFromParent();
    electrodeOnProbe_->setVisible(true);
    screen_->removeFromParent();
}

BrainMonitor::BrainMonitor(Surgery& surgery, const Look& look) : ReadingTool(surgery, look, {0.5, 0.5}) {
    setLimits(kMonitorArea);
}

Point BrainMonitor::target() const {
    // With a halo 100 points square, the target lies 60 left of the arrow and 20 below it. The
    // halo's size is read here, so the place shifts if its picture changes.
    return kBrainArrow - surgery_.targetHalo->size().at(0.6, 0.2);
}

void BrainMonitor::pickedUp() {
    // The halo must still be put on the target, though the arrow marks the place here, because
    // `lookForTarget` tests the tool against the halo's box.
    ReadingTool::pickedUp();
    surgery_.hideMarks();
    surgery_.arrowTip->setPosition(kBrainArrow);
    surgery_.arrowTip->setRotation(-90);
    surgery_.arrowTip->setOpacity(255);
}

void BrainMonitor::showReading() {
    screen_ = addDisplay("ys_tool_ndt_2.png", 1);
    addTrace(screen_, "ys_tool_ndt_1.png");
    playToolSound("sound/naodiantu.mp3");
}
