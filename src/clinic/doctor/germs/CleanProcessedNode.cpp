/*
 * Moves a magnifier over hidden germs and closes in on the first one that the lens touches. The
 * mask layer holds the speed and the place of the lens, and the magnifier picture follows it
 * through a callback. Once a germ is found the roles change: the magnifier glides to the germ and
 * update() makes the mask follow. The delegate is then told, and setCurrentVirusIsFixed() hides
 * the germ after it has been dealt with.
 */
#include "clinic/doctor/germs/CleanProcessedNode.h"

#include "clinic/doctor/germs/MagnifierMaskLayer.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "toolkit/Build.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kGermPicture = "new/clean/clean_xj_1.png";
constexpr Point kLensCenter{0.345, 0.614}; ///< In the magnifier's picture.
constexpr float kSlideSeconds = 0.55f;

Action slideTo(Point position) {
    return eased(ease::inOut(2.5f), moveTo(kSlideSeconds, position));
}

} // namespace

// The node covers the window, so a germ's place can be given in fractions of it.
CleanProcessedNode::CleanProcessedNode() {
    setSize(windowSize());
    setAnchor(anchor::center);
}

void CleanProcessedNode::loadGarbagesInfo(const std::vector<GarbageInfo>& rows) {
    for (const GarbageInfo& row : rows) {
        // Rows of other types are skipped.
        if (row.type != GarbageInfo::GarbageType::Germ)
            continue;
        germs_.push_back({addSprite(this, kGermPicture, fraction(row.position.x, row.position.y))});
        germs_.back().sprite->setVisible(false);
    }
}

void CleanProcessedNode::showMagnifierAnimated(Node* mask) {
    // The magnifier and the mask are made once; a later call only replays the entrance and keeps
    // the first mask.
    if (!magnifier_) {
        // Anchored at the middle of its glass, the picture can be given the lens position
        // directly.
        magnifier_ = addSprite(this, "new/clean/clean_fdj.png", {}, 101, kLensCenter);
        maskLayer_ = addChild(MagnifierMaskLayer::create(mask, "new/clean/clean_fdj_2.png"), 100);
        maskLayer_->magnifierUpdatePosition = {this, &CleanProcessedNode::magnifierUpdatePosition};
    }
    magnifier_->setPosition(offScreen());
    magnifier_->run(slideTo(size().center()));

    maskLayer_->setMagnifierPosition(size().center());
    maskLayer_->setVisible(false);
    // The hole and the germs appear only when the slide is over, so that nothing shows before the
    // glass arrives.
    maskLayer_->run(sequence(delay(kSlideSeconds), show()));
    for (const Germ& germ : germs_) {
        germ.sprite->setVisible(false);
        germ.sprite->run(sequence(delay(kSlideSeconds), show(),
                                  forever(animate({kGermPicture, "new/clean/clean_xj_2.png"}, 0.25f))));
    }
}

void CleanProcessedNode::hideMagnifierAnimated() {
    if (magnifier_)
        magnifier_->run(slideTo(offScreen()));
}

// Because of the anchor at 0.345, the picture's left edge ends up 0.155 of its width beyond the
// right side.
Point CleanProcessedNode::offScreen() const {
    return {width() + magnifier_->width() / 2, height() / 2};
}

void CleanProcessedNode::setMagnifierMoveSpeed(Point speed) {
    // Once a germ is caught, the joystick can no longer pull the lens away from it.
    if (maskLayer_ && !currentVirus_)
        maskLayer_->setSpeed(speed);
}

void CleanProcessedNode::magnifierUpdatePosition() {
    const Point lens = maskLayer_->getMagnifierPosition();
    magnifier_->setPosition(lens);
    for (Germ& germ : germs_) {
        // A germ counts as found when its position lies within the lens's radius: 60 points for a
        // lens 120 wide.
        if (!germ.found &&
            distance(germ.sprite->position(), lens) <= maskLayer_->getMagnifierSize().width / 2) {
            germ.found = true;
            // Returning here lets one germ be caught at a time, even if two lie under the lens.
            return closeInOn(germ.sprite);
        }
    }
}

// Both actions last 1.5 seconds: the magnifier moves for 0.7 and waits for 0.8, while the germ
// waits for 0.7 and then blinks four times at 0.2 each. The delegate is called when the blinking
// ends.
void CleanProcessedNode::closeInOn(Sprite* germ) {
    maskLayer_->setSpeed({});
    currentVirus_ = germ;
    germ->run(sequence(delay(0.7f), repeat(4, sequence(fadeTo(0.1f, 0), fadeTo(0.1f, 255)))));
    magnifier_->run(sequence(moveTo(0.7f, germ->position()), delay(0.8f), call(this, [this] {
                                 unscheduleUpdate();
                                 if (delegate_)
                                     delegate_->cleanProcessedNodeFoundVirus(this);
                             })));
    // Needed only during the glide; the action above switches it off again before it calls the
    // delegate.
    scheduleUpdate();
}

/// The hole follows the magnifier onto the germ.
void CleanProcessedNode::update(float) {
    if (maskLayer_->getMagnifierPosition() != magnifier_->position())
        maskLayer_->setMagnifierPosition(magnifier_->position());
}

void CleanProcessedNode::setCurrentVirusIsFixed() {
    if (currentVirus_)
        currentVirus_->setVisible(false);
    finishedToolAnimation();
}

// Marks the germ that belongs to the sprite and leaves those already found as they are, then
// reports to the delegate, if there is one.
void CleanProcessedNode::setGarbageIsFixed(const Node* sprite) {
    for (Germ& germ : germs_)
        germ.found = germ.found || germ.sprite == sprite;
    if (delegate_)
        delegate_->cleanIsOneDownOfType(this, cleanType_);
}

bool CleanProcessedNode::cleanIsAllDone() const {
    return std::ranges::count(germs_, true, &Germ::found) > 1;
}
