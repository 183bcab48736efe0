#include "clinic/road/NextPlaceMark.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr std::string_view kGlow = "newmap/map/map_next.png";
constexpr std::string_view kHand = "new/ui/ui_finger.png";
constexpr Point kFingerTip{0.1f, 0.9f}; ///< In the hand picture, which points up and 30 degrees to the left.
constexpr float kGlowPictureWidth = 100;
constexpr float kPress = 8; ///< Points that the finger travels along its length when it taps.

struct Reach {
    Point tip;     ///< Fraction of the place, for a hand that leans right; mirrored for one that leans left.
    float degrees; ///< Of the finger from straight up, towards the place.
    float scale;
};
constexpr Reach kBelow{{0.65f, 0.2f}, 30, 1};
constexpr Reach kBeside{{0.9f, 0.45f}, 90, 0.8f};

/// Breathes once every 1.2 s.
Action breathing(float scale) {
    return forever(sequence(eased(ease::sineInOut, together(scaleTo(0.6f, 1.12f * scale), fadeTo(0.6f, 255))),
                            eased(ease::sineInOut, together(scaleTo(0.6f, scale), fadeTo(0.6f, 190)))));
}

/// Presses in along the finger, and lets go, once every 1.2 s.
Action tapping(Point in) {
    return forever(sequence(eased(ease::sineIn, moveBy(0.25f, in)), delay(0.1f),
                            eased(ease::sineOut, moveBy(0.35f, -in)), delay(0.5f)));
}

} // namespace

void NextPlaceMark::moveTo(Node* place, Lean lean, Reach reach, float glowWidth) {
    if (place == place_)
        return;
    clear();
    place_ = place;

    const float scale = glowWidth / kGlowPictureWidth;
    auto* glow = addSprite(place, kGlow, fraction(0.5, 0.5), -1);
    glow->setScale(scale);
    glow->run(breathing(scale));
    glow_ = glow;

    // The picture reaches right, to the finger's lower right; mirrored it reaches left.
    const auto& [tipFraction, degrees, handScale] = reach == Reach::Below ? kBelow : kBeside;
    const float side = lean == Lean::Right ? 1 : -1;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Point in = Point{-side * std::sin(radians), std::cos(radians)} * kPress;
    const Point tip = place->size().at(0.5 + side * (tipFraction.x - 0.5), tipFraction.y);
    auto* hand = addSprite(place, kHand, tip - in, 1, kFingerTip);
    hand->setScale(side * handScale, handScale);
    hand->setRotation(side * (30 - degrees));
    hand->run(tapping(in));
    hand_ = hand;
}

void NextPlaceMark::clear() {
    for (Node* node : {glow_.get(), hand_.get()})
        if (node)
            node->detach();
    place_ = glow_ = hand_ = nullptr;
}
