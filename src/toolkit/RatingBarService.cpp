/*
 * Decides whether the rating prompt may open, puts it on the overlay scene and takes it off again.
 * The prompt is found by its tag alone, and two saved flags remember that it was shown and that
 * the player rated.
 */
#include "toolkit/RatingBarService.h"

#include "bridge/AppConfig.h"
#include "bridge/ZQSpread.h"
#include "engine/core/Service.h"
#include "state/Saved.h"
#include "toolkit/NotificationScene.h"
#include "toolkit/RatingBarLayer.h"

using namespace engine;

namespace vx {
namespace {

// Both hold "1" for yes.
const Saved<std::string> kWasShown{"RatingBarService_IsShow"};
const Saved<std::string> kWasRated{"RatingBarService_pNotNow"};

/// The prompt's tag on the overlay scene.
int& raingTag() {
    struct Tag {
        int value = 0;
    };
    return service<Tag>().value;
}

Node* openPrompt() {
    return NotificationScene::getInstance()->childByTag(raingTag());
}

} // namespace

void RatingBarService::showRating(bool force, float delay) {
    // `force` overrides only the memory of an earlier showing. The configuration switch and a
    // prompt already open still refuse.
    if (!AppConfig::getInstance()->getIsRatingPage() || (!force && kWasShown.get() == "1") || openPrompt())
        return;
    auto* prompt = RatingBarLayer::create();
    raingTag() = NotificationScene::getInstance()->setCenterNode(prompt);
    // The prompt is on the overlay before the delay ends, so a second call meanwhile finds it and
    // does nothing.
    if (delay > 0.03f)
        prompt->scheduleOnce("showLayer", delay, {prompt, &RatingBarLayer::showLayer});
    else
        prompt->showLayer();
    ZQSpread::flurryLogEventForApp("RD_ShowReviewDialog");
    // Set by a forced showing too, so later unforced calls are refused.
    kWasShown.set("1");
}

void RatingBarService::closeRating() {
    if (Node* prompt = openPrompt())
        prompt->removeFromParent();
}

bool RatingBarService::isNotNow() {
    // Nothing saved counts as not rated, like "0".
    const std::string rated = kWasRated.get();
    return rated.empty() || rated == "0";
}

void RatingBarService::markRated() {
    kWasRated.set("1");
}

} // namespace vx
