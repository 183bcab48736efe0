/*
 * Holds the promotion calls that do more than pass their arguments to Java, such as checking the
 * configuration or keeping state.
 */
#include "bridge/ZQSpread.h"

#include "bridge/AppConfig.h"
#include "engine/core/Service.h"
#include "engine/io/Store.h"

#include <algorithm>
#include <climits>

using namespace engine;

VIDEO_REQUEST_TYPE& kVideoReqestType() {
    struct LastRequest {
        VIDEO_REQUEST_TYPE type = VIDEO_REQUEST_TYPE::Normal;
    };
    return service<LastRequest>().type;
}

void ZQSpread::showCBVideo(VIDEO_REQUEST_TYPE type) {
    // Set before the call, so that even a video that ends at once is matched to its purpose.
    kVideoReqestType() = type;
    showRewardedVideoJNI();
}

bool ZQSpread::isFriendGamesHasAd() {
    return AppConfig::getInstance()->getIsFriendGame() && isFriendGamesHasAdJNI();
}

void ZQSpread::setNotification(std::string_view message, std::int64_t seconds, std::string_view key, int id) {
    // A bare cast could turn a long delay negative; 3,000,000,000 seconds becomes 2,147,483,647
    // here.
    setNotificationJNI(message, static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX)), key,
                       id);
}

void ZQSpread::addToScreen() {
    // Stored before Java is asked, so it records the request, not that the shortcut exists.
    store().setString("PROJ_INIT_ON_START_NUM_ADD", "1");
    store().flush();
    addToScreenJNI();
}
