/*
 * Drops a tappable badge from above the window onto its place, bouncing as it lands. The first
 * entry builds the badge and fixes both ends of the fall; every coin refresh notice after that
 * sends it back up and restarts the wait. A tap leads to the video offer, or to more games when no
 * video is ready.
 */
#include "clinic/bars/DropDiamondNode.h"

#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/VXWarningPopLayer.h"
#include "toolkit/WQUtilities.h"

#include <fmt/core.h>

using namespace engine;

namespace vx {
namespace {

constexpr float kFallSpeed = 300; // Points a second.
constexpr int kFallTag = 1;

struct Art {
    std::string_view folder;
    std::string_view frameStem;
    int frames;
    float secondsEach;

    std::string file(std::string_view name) const {
        return fmt::format("extensions/adModule/{}/{}.png", folder, name);
    }
};

constexpr Art artOf(DropDiamondNode::DropType type) {
    return type == DropDiamondNode::DropType::Coin ? Art{"dropCoin", "ui_jbt", 6, 0.1f}
                                                   : Art{"dropDiamond", "ui_zs", 3, 0.2f};
}

} // namespace

void DropDiamondNode::onEnter() {
    notices().observe(kRefreshCoinsNotice, {this, &DropDiamondNode::redropDiamond});
    // The badge and both ends of the fall are set up once; a later entry only observes the notice
    // again.
    if (!std::exchange(firstEntry_, false))
        return;
    addBadge();
    // This replaces any target set before the first entry. One set later counts from the next
    // fall.
    target_ = position();
    // Straight above the target, 50 points over the window's top, converted from world to parent
    // coordinates because setPosition expects those.
    start_ = toParent({worldPosition().x, windowSize().height + 50});
    redropDiamond();
}

void DropDiamondNode::onExit() {
    notices().stopObserving(this, kRefreshCoinsNotice);
}

void DropDiamondNode::addBadge() {
    const Art art = artOf(dropType_);
    std::vector<std::string> frames;
    for (int frame = 1; frame <= art.frames; ++frame)
        frames.push_back(art.file(fmt::format("{}_{}", art.frameStem, frame)));

    auto* badge = addSprite(this, frames.front(), {}, 0, {0.5, 0.4});
    // The button is invisible and only takes the taps, while the animated badge below it is what
    // shows.
    addButton(badge, {frames.front()}, kMiddle, {this, &DropDiamondNode::diamondButtonCallback})
        ->setOpacity(0);
    badge->run(forever(animate(frames, art.secondsEach)));
}

void DropDiamondNode::reload() {
    // A repeated call starts the three seconds afresh.
    unschedule("drop");
    scheduleOnce("drop", 3, {this, &DropDiamondNode::checkAndShowDropAnimation});
}

void DropDiamondNode::checkAndShowDropAnimation() {
    setPosition(start_);
    // The duration follows from the distance, so the average speed stays the same: 600 points take
    // 600 / 300 = 2 seconds.
    run(eased(ease::bounceOut, moveTo(distance(start_, target_) / kFallSpeed, target_)), kFallTag);
}

void DropDiamondNode::redropDiamond() {
    // A fall still under way would otherwise carry the badge down during the wait.
    stopAction(kFallTag);
    setPosition(start_);
    reload();
}

void DropDiamondNode::diamondButtonCallback() {
    if (!ZQSpread::isCBVideoReady())
        return WQUtilities::showMoreGames();
    auto* offer = openDialog<VXWarningPopLayer>(director().runningScene());
    offer->setContentNode(Sprite::create(artOf(dropType_).file("ui_tkwz_1")));
    offer->closeOn(offer->getOKButton(), {this, &DropDiamondNode::watchVideo});
}

void DropDiamondNode::watchVideo() {
    // The video may have gone while the dialog was open, so readiness is asked again.
    if (ZQSpread::isCBVideoReady())
        ZQSpread::showCBVideo();
    else
        reload();
}

} // namespace vx
