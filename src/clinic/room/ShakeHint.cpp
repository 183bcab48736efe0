#include "clinic/room/ShakeHint.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"
#include "toolkit/WQPopLayer.h"

using namespace engine;

namespace {
/// The caption's edge or centre lies this many phone heights from the phone's centre.
constexpr float kCaptionGap = 0.8f;
} // namespace

Node* createShakeHint(ShakeCaption caption) {
    auto* hint = WQUI::WQPopLayer::createBlocking();
    auto* device = addSprite(hint, "tip1.png", kSizeDevice.center());
    const Point quarter = device->size().at(0, 0.25);
    device->run(
        forever(sequence(moveBy(0.25f, quarter), moveBy(0.5f, quarter * -2), moveBy(0.25f, quarter))));

    // Below, the caption's top edge is at the gap; above, its centre.
    auto* words = addSprite(hint, "tip2.png", device->position());
    const float gap = device->height() * kCaptionGap;
    words->setY(words->y() + (caption == ShakeCaption::Above ? gap : -gap - words->height() / 2));
    return hint;
}
