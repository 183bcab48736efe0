/*
 * Shows a chest over a dark mask, either closed or opening with a card and the nurse. Call show
 * first: it picks the animations and, for an opened chest, creates card_, which later decides what
 * a tap does. A tap on a closed chest ends the layer at once, while one on an opened chest first
 * sends the card to stickerWorldPos_.
 */
#include "clinic/road/ChestLayer.h"

#include "clinic/road/NurseNode.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/TouchPriority.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kRigScale = 0.4f;

/// Plays `first` once, and glides on into `looped`.
void playInto(Rig* rig, const char* first, const char* looped, Callback<> between = {}) {
    const auto goOn = [=] {
        between();
        rig->play(looped, Rig::Loop::Forever);
    };
    rig->setMix(first, looped, 0.2f);
    rig->play(first, Rig::Loop::Once, {.complete = {rig, goOn}});
}

} // namespace

ChestLayer::ChestLayer()
    : maskLayer_(addChild(ColorLayer::create(colors::black.withAlpha(200)))),
      chest_(addAt(maskLayer_, Rig::create("animation/box/box.json", kRigScale), kMiddle)),
      nurse_(maskLayer_->addChild(NurseNode::create())) {
    // It comes on stage after the title bar, so at the bar's own priority it is asked first.
    addButton(this, {}, kMiddle, {this, &ChestLayer::chestTouchCallback}, {.priority = priority::kBar})
        ->setSize(size());
}

void ChestLayer::show(bool opened) {
    const Callback<> finishAnimation{this, [this] { busy_ = false; }};
    // Taps are ignored while busy_ is set: until a closed chest has appeared, or for 1.6 seconds
    // with an opened one.
    busy_ = true;
    if (!opened) {
        playInto(chest_, "chest_appear", "chest_shake", finishAnimation);
        return;
    }
    scheduleOnce("delayNurseShow", 0.6f, {nurse_, &NurseNode::nurseShow});
    scheduleOnce("finishAnimation", 1.6f, finishAnimation);
    playInto(chest_, "chest_open", "chest_open_repeat");
    card_ = chest_->addChild(Rig::create("animation/card/box.json", kRigScale));
    playInto(card_, "open", "blink");
}

// Doesn't report to boxDelegate_. With `animated` and `remove`, the removal waits 0.4 seconds,
// just as long as the fade.
void ChestLayer::hide(bool animated, bool remove) {
    maskLayer_->stopAllActions();
    if (animated) {
        maskLayer_->run(fadeTo(0.4f, 0));
        if (remove)
            run(sequence(delay(0.4f), removeSelf()));
    } else {
        maskLayer_->setOpacity(0);
        if (remove)
            removeFromParent();
    }
}

void ChestLayer::chestTouchCallback() {
    // The accepted tap sets busy_ itself, so a second tap can't start the ending twice.
    if (std::exchange(busy_, true))
        return;
    if (card_)
        sendPackage();
    else
        chestFinshCallback();
}

void ChestLayer::sendPackage() {
    constexpr float kLandingScale = 0.3f;
    maskLayer_->run(sequence(delay(0.4f), fadeTo(0.4f, 0)));
    nurse_->nurseHide();
    chest_->run(fadeTo(0.4f, 0));

    // The card is moved so that its "package" bone, not its origin, meets the target. The bone's
    // offset shrinks with the card: 100 becomes 30 at the landing scale.
    const Point target = card_->toParent(stickerWorldPos_) - card_->bonePosition("package") * kLandingScale;
    const auto flight =
        together(eased(ease::backOut, rotateTo(0.3f, -10)), eased(ease::backIn, scaleTo(1.5f, kLandingScale)),
                 eased(ease::backIn, moveTo(1.5f, target)), sequence(delay(1.2f), fadeOut(0.3f)));
    // The flight lasts as long as its longest part, 1.5 seconds, so the layer ends after 1.8, with
    // the card faded out.
    card_->run(sequence(delay(0.3f), flight, call(this, &ChestLayer::chestFinshCallback)));
}

void ChestLayer::chestFinshCallback() {
    removeFromParent();
    // The delegate gets true if a card was shown, and false if the chest was closed.
    if (boxDelegate_)
        boxDelegate_->boxFinished(card_ != nullptr);
}
