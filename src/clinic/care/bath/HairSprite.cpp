/*
 * Shows one tuft of fur as a sprite that can swap its picture, turn in the wind and drop off when
 * cut.
 */
#include "clinic/care/bath/HairSprite.h"

#include "clinic/pet/Expression.h"
#include "engine/action/Actions.h"

using namespace engine;

HairSprite::HairSprite(PetKind kind, const HairTuft& tuft) : kind_(kind), hairAngle_(tuft.hairAngle) {
    setRuffled(tuft.ruffled);
    // The anchor is the root, so the position names the root and every rotation swings the tip
    // around it.
    setAnchor({0.5, 0.816});
    setPosition(tuft.position);
    setRotation(tuft.rotation);
}

void HairSprite::setRuffled(bool ruffled) {
    ruffled_ = ruffled;
    setPicture(petResource(ruffled ? "{}1.png" : "{}.png", kind_));
}

// The bearing is measured from straight up, because x comes first in atan2, and is kept within 0
// to 360: wind from straight left gives -90, stored as 270.
void HairSprite::checkSpriteRotation(Point wind) {
    const Point way = wind - position();
    const float bearing = toDegrees(std::atan2(way.x, way.y));
    hairAngle_ = bearing < 0 ? bearing + 360 : bearing;
    setRotation(hairAngle_);
}

// The sprite removes itself after 0.7 seconds, so a caller must drop its own pointer to it.
void HairSprite::fall() {
    run(sequence(snipAction(), removeSelf()));
}

Action HairSprite::snipAction() {
    return sequence(jumpBy(0.3f, {2, -2}, 15, 1), fadeOut(0.4f));
}
