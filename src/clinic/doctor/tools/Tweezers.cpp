/*
 * Pulls a shard out in two stages. lookForTarget() claims it, hides the desk tool and lets
 * closeOnShard() lay a two-part pair of tweezers on it. pullShard() then gathers the jaw and the
 * shard into shakeTweezers_, so that one move carries all three to dropPoint() and
 * toolZhaciRemove() removes them together.
 */
#include "clinic/doctor/tools/Tweezers.h"

#include "clinic/room/ShakeHint.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"

using namespace engine;

void Tweezers::lookForTarget() {
    grabbedShard_ = takeSymptomAt(surgery_.pet->glassShards, worldPosition());
    if (!grabbedShard_)
        return;
    startWorking();
    surgery_.pet->playUnhappyAnimation();
    setVisible(false);
    closeOnShard();
    if (tipLayer_)
        tipLayer_->addChild(createShakeHint(ShakeCaption::Below));
}

void Tweezers::closeOnShard() {
    shakeTweezers_ = addAt(parent(), VXShakeAccelerateSprite::spriteWithFileName("ys_tool_nz_2.png", this),
                           position(), 1000);
    shakeTweezers_->setAnchor(anchor::top);
    shakeTweezers_->setOpacity(0);
    addSprite(shakeTweezers_, "ys_tool_nz_2_1.png", kMiddle, 1);
    tweezersTip_ = addSprite(shakeTweezers_, "ys_tool_nz_2_2.png", kMiddle);
    moveInto(tweezersTip_, surgery_.pet, 11);

    // A shard that is turned backwards points to the left.
    const double across = grabbedShard_->rotation() < 0 ? -0.4 : 1;
    // The two parts have different parents by now, so each converts the world point for itself. On
    // a forward shard of 100 by 50, the tweezers go 100 right and 50 up from its position, the jaw
    // 100 right and 25 down.
    const auto beside = [&](Node* part, double up) {
        const Point world = grabbedShard_->worldPosition() + grabbedShard_->size().at(across, up);
        part->run(moveTo(0.2f, part->toParent(world)));
    };
    beside(shakeTweezers_, 1);
    beside(tweezersTip_, -0.5);
}

void Tweezers::pullShard() {
    // Once the pull has begun the accelerometer is off, so another shake on the way does nothing.
    if (!shakeTweezers_ || !shakeTweezers_->getAccelerometerStatu())
        return;
    shakeTweezers_->setAccelerometerEnabled(false);
    if (tipLayer_)
        tipLayer_->removeAllChildren();

    // The jaw may still be sliding to a point in the pet's coordinates, which would be wrong under
    // its new parent.
    tweezersTip_->stopAllActions();
    addAt(shakeTweezers_, tweezersTip_, kMiddle, 3);
    grabbedShard_->setPicture("ys_tool_blc.png");
    moveInto(grabbedShard_, shakeTweezers_, 2);

    shakeTweezers_->stopAllActions();
    shakeTweezers_->run(
        sequence(moveTo(0.7f, dropPoint(*grabbedShard_)), call(this, &Tweezers::toolZhaciRemove)));
}

Point Tweezers::dropPoint(const Node&) const {
    return kSizeDevice.at(0.2, 0.1);
}

void Tweezers::toolZhaciRemove() {
    shakeTweezers_->removeFromParent();
    // The hidden tool still lies where it met the shard. It is put home unseen and fades in, so
    // finishWorking() is called here and not through goHome().
    setPosition(home());
    setVisible(true);
    showHeld(false);
    deskSprite()->run(fadeIn(0.7f));
    finishWorking();
    if (surgery_.pet->glassShards.empty())
        onDone();
}
