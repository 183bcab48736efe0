package com.corekit.velmo.template;

import java.util.TimeZone;
import petclinic.host.Album;
import petclinic.host.Browser;
import petclinic.host.Game;
import petclinic.host.Log;
import petclinic.host.Options;
import petclinic.host.Reminders;
import petclinic.host.Shortcut;
import petclinic.host.Version;

/**
 * All that the game asks of its host, and the natives through which the host answers. The library finds these
 * methods by name and signature. On the desktop there is no ad network, analytics service or social network
 * behind them, and nothing about the player leaves the machine.
 */
public final class ZQJni {
    private static final int VIDEO_CLOSED_EARLY = 0;
    private static final int VIDEO_WATCHED = 1;

    // The ids of the reminders that are set without one.
    private static final int BONUS_REMINDER = 1;
    private static final int OPEN_APP_REMINDER = 2;
    private static final int LOCAL_REMINDER = 3;

    private static final Reminders reminders = new Reminders();
    private static Options options;

    private ZQJni() {}

    /** Comes before the game's first call. */
    public static void configure(Options chosen) { options = chosen; }

    // Videos.

    static boolean isRewardedVideoReady() { return options.videos; }
    static boolean isVideoOnlyReady() { return options.videos; }
    static void showVideoOnly() { showRewardedVideo(); }

    static void showRewardedVideo() {
        if (options.videos) {
            Game.playInterlude(watched -> videoDismiss(watched ? VIDEO_WATCHED : VIDEO_CLOSED_EARLY));
        } else {
            videoDismiss(VIDEO_CLOSED_EARLY);
        }
    }

    // Ads and walls of other games: none is ever ready.

    static void loadAD() {}
    static void removeAD() {}
    static void showAD(boolean show, boolean flag, int kind) {}
    static void setADPosition(boolean top) {}
    static float getAdHeight() { return 0; }
    static boolean isStickeeReady() { return false; }
    static void showMCAdStickee(boolean show, int kind) {}
    static void loadChartBoost() {}
    static void cacheInterstritial() {}
    static void showInterstritial() {}
    static boolean isCBHasInterstitial() { return false; }
    static void setIsPlayingMiniGame(boolean playing) {}
    static boolean isCBHasMoreGames() { return false; }
    static void showCBMoreGames() {}
    static void showMoreApp() {}
    static void showTJ() {}
    static boolean isFriendGamesHasAd() { return false; }
    static int getCurrentFriendGamesType() { return 0; }
    static void openFriendGamesAdType(int type) {}

    // Analytics: the verbose log only.

    static void startGAIScreenForApp(String name) { Log.info("screen " + name); }
    static void flurryLogEventForApp(String name, boolean timed) { Log.info("event " + name); }
    static void flurryEndTimedEventForApp(String name) { Log.info("end of event " + name); }

    // Pictures: every way of sharing one keeps it in the Pictures folder.

    static boolean canShare() { return true; }
    static void saveToAlbumWithFile(String file) { Album.keep(file); }
    static void shareImage(String file) { Album.keep(file); }
    static void shareByEmailWithFile(String file) { Album.keep(file); }
    static void shareByTwitterWithFile(String file) { Album.keep(file); }
    static void shareByFacebookWithFile(String file) { Album.keep(file); }
    static void showPickPhotoWindow() {}

    // Dialogs and pages.

    static void showExitConfirmDlg() { Game.ask("Bye-bye?", "Do you want to stop playing?", Game::quit); }
    static void showLoadingIndicator() {}
    static void hideLoadingIndicator() {}
    static void gotoRateApp() { Game.tell("Thank you!", "There is no store here, but the pets are glad."); }
    static void sendRatingEmail() { Game.tell("Thank you!", "There is no mailbox here, so nothing was sent."); }
    static void openURL(String url) { Browser.open(url); }
    static boolean didAddToScreen() { return Shortcut.exists(); }
    static void addToScreen() { Shortcut.add(); }
    /** Always, so that the game never opens it unasked. */
    static boolean isChargingBoostOpen() { return true; }
    static void showChargingBoostAlert() { Game.tell("All charged up!", "There is nothing to boost here."); }

    static void openZibboUrl() {
        if (options.portal.isEmpty()) {
            Game.tell("That's all!", "There is no web page here. Let's play!");
        } else {
            Game.ask("Ask a grown-up", "Open " + options.portal + "?", () -> Browser.open(options.portal));
        }
    }

    // Social networks: there is no session, so whatever has an answer fails.

    static boolean isSessionOpenFB() { return false; }
    static void loginFB() { nativeFbLoginDidFailed("unavailable"); }
    static void logoutFB() {}
    static void getFriendsFB() { nativeFbGetFriendsDidFailed("unavailable"); }
    static void gotoCheckingIsFBLike() {}
    static void shareScoreFB(int score) { nativeFbShareScoreDidFailed(); }
    static void sharePictureFB(String file, String caption) { nativeFbSharePictureDidFailed(); }
    static void shareAppLinkFB(String link, String caption) { nativeFbShareAppLinkDidFailed(); }
    static void sendRequestFB(String a, String b, String c, String d, String e) {
        nativeFbSendRequstDidFailed("unavailable");
    }
    static void sendFBFeedDialog() {}
    static void shareResultToFB(String text) {}
    static void askForHelpToFB(String text) {}
    static void shareResultToInstagram(String text) {}
    static void askForHelpToInstagram(String text) {}
    static void shareResultToTwitter(String text) {}
    static void askForHelpToTwitter(String text) {}

    // The device and the app. Nothing here tells one machine from another.

    static String getCountryCode() { return options.locale.getCountry(); }
    static String getLanguageCode() { return options.locale.getLanguage(); }
    static String getDeviceID() { return ""; }
    static String getDeviceMac() { return ""; }
    static String getDeviceName() { return System.getProperty("os.name"); }
    static String getAppID() { return Version.ID; }
    static String getAppName() { return Version.NAME; }
    static String getAppVersion() { return Version.NUMBER; }
    /** Seconds that local time is ahead of UTC. */
    static int getZonePassTime() { return TimeZone.getDefault().getOffset(System.currentTimeMillis()) / 1000; }
    /** A host without a screen has no fonts to measure with. */
    static long boundsOfTexts(String text, String font, float size, int maxWidth, int maxHeight) { return 0; }

    // Local notifications.

    static void setNotificationNew(String text, String key, int seconds, int id) { reminders.set(id, text, seconds); }
    static void setBonusNotification(String text, String key, int seconds) {
        reminders.set(BONUS_REMINDER, text, seconds);
    }
    static void setOpenAppNotification(String text, String key, int seconds) {
        reminders.set(OPEN_APP_REMINDER, text, seconds);
    }
    static void setLocalNotification(String text, String key, int seconds) {
        reminders.set(LOCAL_REMINDER, text, seconds);
    }
    static void cancelLocalNotification(int id) { reminders.cancel(id); }
    static void cancelAllNotificationNew() { reminders.cancelAll(); }

    // The answers. They may be given from any thread.

    public static native void videoDismiss(int type);
    public static native void receivedRewardFromBee7(int amount);
    public static native void didCloseRewardFromBee7(int value);
    public static native void nativePhotoIsPickedWithData(String path);
    public static native void nativeDidReceiveRemoteNotification(String content, String key);
    public static native void nativeDidRegisterForRemoteNotificationsWithDeviceToken(String token);
    public static native void nativeDidReceiveFacebookRequestData(String data);
    public static native void nativeFbShareScoreDidFinish();
    public static native void nativeFbShareScoreDidFailed();
    public static native void nativeFbSharePictureDidFinish();
    public static native void nativeFbSharePictureDidFailed();
    public static native void nativeFbShareAppLinkDidFinish();
    public static native void nativeFbShareAppLinkDidFailed();
    /** Each friend has the fields {@code boolean bInstalled}, {@code String uid} and {@code String devices}. */
    public static native void nativeFbGetFriendsDidFinish(Object[] friends);
    public static native void nativeFbGetFriendsDidFailed(String message);
    public static native void nativeFbSendRequstDidFinish(String result);
    public static native void nativeFbSendRequstDidFailed(String error);
    public static native void nativeFbLoginDidFinish(String a, String b, String c, String d, String e, long number);
    public static native void nativeFbLoginDidFailed(String message);
}
