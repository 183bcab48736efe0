/*
 * Wraps the host's notification and banner calls and builds shared text and motion. The kind of
 * banner travels through the service: leaveAfterBannerRequest sets it, and the next showBanner
 * uses and resets it.
 */
#include "sticker/widgets/StickersUtil.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "sticker/data/StickersService.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

namespace Sticker {

void StickersUtil::sendLifeFullNotification(std::int64_t seconds) {
    ZQSpread::setNotification("New stickers for you! Come and get them!", seconds, "notification", 0);
}

TextStyle comicStyle() {
    return {.size = 20, .font = getFont("LHFComicCaps-Bold")};
}

Action pulse(float scale, float seconds) {
    // A round takes twice the given time and ends at scale 1, whatever the scale was at the start.
    return forever(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1)));
}

void showBanner() {
    ZQAD::showAD(true, true, service().getMopub());
    service().setMopub(false);
}

void hideBanner() {
    ZQAD::showAD(false, true, 0);
}

void leaveAfterBannerRequest(Node* scene, Callback<> leave) {
    service().setMopub(true);
    scene->scheduleOnce("leave", 0.6f, std::move(leave));
}

} // namespace Sticker
