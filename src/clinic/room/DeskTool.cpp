/*
 * Switches one desk tool between asleep, awake, held and locked. A tool with one picture draws
 * itself; with two it becomes an empty holder whose children are shown in turn. The lock lives in
 * the can-move flag, and touch is switched separately, so a locked tool can be awake.
 */
#include "clinic/room/DeskTool.h"

#include "engine/action/Actions.h"
#include "state/Saved.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {
constexpr int kPulseTag = 1;
}

DeskTool::DeskTool(const Look& look, VXTouchableSpriteDelegate* delegate)
    : VXTouchableSprite(look.picture, delegate) {
    if (look.heldPicture.empty())
        return;
    // It keeps the size and becomes the bare holder of the two pictures.
    const Size deskSize = size();
    setPicture(Picture{});
    setSize(deskSize);
    deskSprite_ = addSprite(this, look.picture, kMiddle);
    heldSprite_ = addSprite(this, look.heldPicture, kMiddle, 0, look.heldAnchor);
    heldSprite_->setRotation(look.heldRotation);
    showHeld(false);
}

void DeskTool::showHeld(bool held) {
    // Both pointers are `this` here, so hiding one would hide the whole tool.
    if (heldSprite_ == deskSprite_)
        return;
    deskSprite_->setVisible(!held);
    heldSprite_->setVisible(held);
}

void DeskTool::setHome(Point home) {
    home_ = home;
    setPosition(home);
}

void DeskTool::sleep() {
    tint(colors::black);
    setTouchEnabled(false);
}

void DeskTool::wake() {
    tint(colors::white);
    setTouchEnabled(true);
    // Waking twice must leave one pulse, not two.
    stopAction(kPulseTag);
    run(wakingPulse(), kPulseTag);
}

/// The padlock goes black and takes its colours again with the tool.
void DeskTool::tint(Color color) {
    setColor(color);
    // The badge is a child too, so it has to exist before `sleep` to be blackened.
    for (Node* part : children())
        part->setColor(color);
    for (Node* part : parts_)
        if (part)
            part->setColor(color);
}

void DeskTool::stopPulsing() {
    stopAllActions();
    // The pulse may be cut off anywhere between 1 and 1.2.
    setScale(1);
}

Action DeskTool::pulseAction(float rest, float peak) {
    return forever(sequence(scaleTo(0.3f, peak), scaleTo(0.3f, rest)));
}

Sprite* DeskTool::lock(std::string_view key, std::string_view offerPicture, float badgeUp) {
    if (Saved<int>(key).get() != 0)
        return nullptr;
    lockKey_ = key;
    offerPicture_ = offerPicture;
    setcanMove(false);
    return addLockBadge(this, badgeUp);
}

void DeskTool::offerUnlock(UnlockFlow& flow) {
    flow.offer(offerPicture_, {this, &DeskTool::unlock});
}

void DeskTool::unlock(Unlock unlock) {
    setcanMove(true);
    removeChildByTag(kLockBadgeTag);
    // Any other unlock lasts only for this object: the next `lock` with the key still reads 0 and
    // locks again.
    if (unlock == Unlock::ForGood)
        Saved<int>(lockKey_).set(1);
}
