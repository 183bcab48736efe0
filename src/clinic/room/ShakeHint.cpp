#include "clinic/room/ShakeHint.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/DesignSize.h"
#include "toolkit/WQPopLayer.h"

#include <algorithm>

using namespace engine;

namespace {

/// The caption's centre lies this many phone heights from the phone's centre.
constexpr float kCaptionGap = 0.8f;
/// The phone bobs this many of its heights up and down from its place.
constexpr float kBob = 0.25f;
/// The title bar hangs this deep from the top of the window.
constexpr float kTitleBarDepth = 54;
constexpr float kSideMargin = 16;

} // namespace

Node* createShakeHint(ShakeCaption caption, const Rect& free) {
    auto* hint = WQUI::WQPopLayer::createBlocking();
    auto* device = addSprite(hint, "tip1.png", free.center());
    auto* words = addSprite(hint, "tip2.png", free.center());

    // The extent of the two, from the phone's centre, at their drawn size.
    const float phone = device->height();
    const float card = words->height();
    const bool below = caption == ShakeCaption::Below;
    const float top = below ? phone * (0.5f + kBob) : phone * kCaptionGap + card / 2;
    const float bottom = below ? phone * kCaptionGap + card : phone * (0.5f + kBob);
    const float width = std::max(device->width(), words->width());
    const float scale = std::min({1.0f, free.width / width, free.height / (top + bottom)});

    const Point centre{free.center().x, free.y + (free.height - (top + bottom) * scale) / 2 + bottom * scale};
    device->setScale(scale);
    device->setPosition(centre);
    words->setScale(scale);
    words->setPosition(centre +
                       Point{0, (below ? -phone * kCaptionGap - card / 2 : phone * kCaptionGap) * scale});

    const Point quarter{0, phone * kBob * scale};
    device->run(
        forever(sequence(moveBy(0.25f, quarter), moveBy(0.5f, quarter * -2), moveBy(0.25f, quarter))));
    return hint;
}

Rect bandBesideFace(float floor, float chin, float headTop) {
    const float aboveHead = windowSize().height - kTitleBarDepth - headTop;
    const float width = kSizeDevice.width - 2 * kSideMargin;
    if (aboveHead > chin - floor)
        return {kSideMargin, headTop, width, aboveHead};
    return {kSideMargin, floor, width, chin - floor};
}
