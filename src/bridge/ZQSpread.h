// What promotes the game on the Java side: videos, walls of other games, analytics, reminders, the
// home-screen shortcut and the rating page. "CB" in a name is the network that serves videos and the
// more-games wall.
#pragma once

#include "bridge/JavaCalls.h"

enum class VIDEO_REQUEST_TYPE { Normal, DailyBonus };

/// What the last rewarded video of this game was asked for; `Normal` until one is. The Java side is not told.
VIDEO_REQUEST_TYPE& kVideoReqestType();

struct ZQSpread {
    // A video of either kind ends in `WQIAPDelegate::videoDismiss`.
    static bool isCBVideoReady() { return isRewardedVideoReadyJNI(); }
    static void showCBVideo(VIDEO_REQUEST_TYPE type = VIDEO_REQUEST_TYPE::Normal);
    static bool isVideoOnlyReady() { return isVideoOnlyReadyJNI(); }
    static void showVideoOnly() { showVideoOnlyJNI(); }
    static bool shouldShowReward() { return false; }

    static void loadChartBoost() { loadChartBoostJNI(); }
    static bool isCBHasInterstitial() { return isCBHasInterstitialJNI(); }
    static void setIsPlayingMiniGame(bool playing) { setIsPlayingMiniGameJNI(playing); }

    static bool isCBHasMoreGames() { return isCBHasMoreGamesJNI(); }
    static void showCBMoreGames() { showCBMoreGamesJNI(); }
    static void showMoreApp() { showMoreAppJNI(); }
    static void showTarskWebGame() {}
    /// Opens the maker's web portal.
    static void openZibboUrl() { openZibboUrlJNI(); }

    /// Whether a friend-game ad is both allowed by the remote configuration and loaded.
    static bool isFriendGamesHasAd();
    static int getCurrentFriendGamesType() { return getCurrentFriendGamesTypeJNI(); }
    static void openFriendGamesAdType(int type) { openFriendGamesAdTypeJNI(type); }

    /// Tells analytics which screen is showing.
    static void startGAIScreenForApp(std::string_view name) { startGAIScreenForAppJNI(name); }
    static void flurryLogEventForApp(std::string_view name, bool timed = false) {
        flurryLogEventForAppJNI(name, timed);
    }
    static void flurryEndTimedEventForApp(std::string_view name) { flurryEndTimedEventForAppJNI(name); }
    static void saveStartGameFlurryEvent() {}

    /// A local notification after `seconds`. It replaces a pending one with the same `id`.
    static void setNotification(std::string_view message, std::int64_t seconds, std::string_view key, int id);
    /// Cancels every local notification, whatever the key.
    static void cancalNotification(std::string_view /*key*/) { cancelNotificationJNI(); }

    /// Whether the home-screen shortcut exists.
    static bool didAddToScreen() { return didAddToScreenJNI(); }
    static void addToScreen();

    static void gotoRateApp() { gotoRateAppJNI(); }
    static void sendRatingEmail() { sendRatingEmailJNI(); }

    static bool isChargingBoostOpen() { return isChargingBoostOpenJNI(); }
    static void showChargingBoostAlert() { showChargingBoostAlertJNI(); }

    static std::string getAppName() { return getAppNameJNI(); }
    static std::string getAppVersion() { return getAppVersionJNI(); }
    static int getZonePassTime() { return getZonePassTimeJNI(); }
};
