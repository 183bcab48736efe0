// Every method that the game may call on the Java side. Scenes go through the facades (`ZQAD`, `ZQSpread` and
// so on), except for the exit dialog.
#pragma once

#include "bridge/JavaMethod.h"

using JavaText = std::string_view;

// Videos.
inline constexpr JavaMethod<bool()> isRewardedVideoReadyJNI{"isRewardedVideoReady"};
// A void call gives no sign of failure: if the host lacks the method, nothing happens. The query
// above answers false in that case, so a caller that needs an outcome should ask it first.
inline constexpr JavaMethod<void()> showRewardedVideoJNI{"showRewardedVideo"};
inline constexpr JavaMethod<bool()> isVideoOnlyReadyJNI{"isVideoOnlyReady"};
inline constexpr JavaMethod<void()> showVideoOnlyJNI{"showVideoOnly"};

// Banner, sticky and interstitial ads.
inline constexpr JavaMethod<void()> loadADJNI{"loadAD"};
// With no arguments the signature is `()V`, so the name alone picks the method. No entry in this
// list names a class, so all of them go to the default one of `JavaMethod`.
inline constexpr JavaMethod<void()> removeADJNI{"removeAD"};
// A host that cannot answer gives 0, which reads as a banner that takes no room.
inline constexpr JavaMethod<float()> getAdHeightJNI{"getAdHeight"};
// The template arguments spell the Java signature: two bools, an int and no result become
// `(ZZI)V`. Changing a type here changes which Java method is looked up, so the host must change
// with it.
inline constexpr JavaMethod<void(bool, bool, int)> showADJNI{"showAD"};
inline constexpr JavaMethod<void(bool)> setADPositionJNI{"setADPosition"};
inline constexpr JavaMethod<bool()> isStickeeReadyJNI{"isStickeeReady"};
// The order counts as well: this is `(ZI)V`, and an int before the bool would look for `(IZ)V`.
inline constexpr JavaMethod<void(bool, int)> showMCAdStickeeJNI{"showMCAdStickee"};
inline constexpr JavaMethod<void()> loadChartBoostJNI{"loadChartBoost"};
inline constexpr JavaMethod<void()> cacheInterstritialJNI{"cacheInterstritial"};
inline constexpr JavaMethod<void()> showInterstritialJNI{"showInterstritial"};
inline constexpr JavaMethod<bool()> isCBHasInterstitialJNI{"isCBHasInterstitial"};
inline constexpr JavaMethod<void(bool)> setIsPlayingMiniGameJNI{"setIsPlayingMiniGame"};

// Walls of other games.
inline constexpr JavaMethod<bool()> isCBHasMoreGamesJNI{"isCBHasMoreGames"};
inline constexpr JavaMethod<void()> showCBMoreGamesJNI{"showCBMoreGames"};
inline constexpr JavaMethod<void()> showMoreAppJNI{"showMoreApp"};
inline constexpr JavaMethod<void()> showTJJNI{"showTJ"};
inline constexpr JavaMethod<bool()> isFriendGamesHasAdJNI{"isFriendGamesHasAd"};
// No answer gives 0, the same as a host that really answers 0. Whether there is an ad at all is
// for the query above to say.
inline constexpr JavaMethod<int()> getCurrentFriendGamesTypeJNI{"getCurrentFriendGamesType"};
inline constexpr JavaMethod<void(int)> openFriendGamesAdTypeJNI{"openFriendGamesAdType"};

// Analytics.
inline constexpr JavaMethod<void(JavaText)> startGAIScreenForAppJNI{"startGAIScreenForApp"};
// Texts are copied into strings before the call, so a view of a temporary, or one without a
// closing null, will do.
inline constexpr JavaMethod<void(JavaText, bool)> flurryLogEventForAppJNI{"flurryLogEventForApp"};
inline constexpr JavaMethod<void(JavaText)> flurryEndTimedEventForAppJNI{"flurryEndTimedEventForApp"};

// Pictures.
inline constexpr JavaMethod<bool()> canShareJNI{"canShare"};
inline constexpr JavaMethod<void()> showPickPhotoWindowJNI{"showPickPhotoWindow"};
inline constexpr JavaMethod<void(JavaText)> saveToAlbumWithFileJNI{"saveToAlbumWithFile"};
inline constexpr JavaMethod<void(JavaText)> shareImageJNI{"shareImage"};
inline constexpr JavaMethod<void(JavaText)> shareByEmailWithFileJNI{"shareByEmailWithFile"};
// The Java name differs from the constant's. Only the text in braces has to match the host; the
// constant can be renamed without touching Java.
inline constexpr JavaMethod<void(JavaText)> shareToTwitterWithFileJNI{"shareByTwitterWithFile"};
inline constexpr JavaMethod<void(JavaText)> shareToFaceBookWithFileJNI{"shareByFacebookWithFile"};

// The host's own dialogs and pages.
inline constexpr JavaMethod<void()> showExitConfirmDlgJNI{"showExitConfirmDlg"};
inline constexpr JavaMethod<void()> showLoadingIndicatorJNI{"showLoadingIndicator"};
inline constexpr JavaMethod<void()> hideLoadingIndicatorJNI{"hideLoadingIndicator"};
inline constexpr JavaMethod<void()> gotoRateAppJNI{"gotoRateApp"};
inline constexpr JavaMethod<void()> sendRatingEmailJNI{"sendRatingEmail"};
inline constexpr JavaMethod<void()> openZibboUrlJNI{"openZibboUrl"};
inline constexpr JavaMethod<void(JavaText)> openURLJNI{"openURL"};
// False also stands for no answer, so a caller that offers the shortcut on false offers it on such
// a host too.
inline constexpr JavaMethod<bool()> didAddToScreenJNI{"didAddToScreen"};
inline constexpr JavaMethod<void()> addToScreenJNI{"addToScreen"};
inline constexpr JavaMethod<bool()> isChargingBoostOpenJNI{"isChargingBoostOpen"};
inline constexpr JavaMethod<void()> showChargingBoostAlertJNI{"showChargingBoostAlert"};

// Social networks.
inline constexpr JavaMethod<bool()> isSessionOpenFBJNI{"isSessionOpenFB"};
inline constexpr JavaMethod<void()> loginFBJNI{"loginFB"};
inline constexpr JavaMethod<void()> logoutFBJNI{"logoutFB"};
inline constexpr JavaMethod<void()> getFriendsFBJNI{"getFriendsFB"};
inline constexpr JavaMethod<void()> gotoCheckingIsFBLikeJNI{"gotoCheckingIsFBLike"};
inline constexpr JavaMethod<void(int)> shareScoreFBJNI{"shareScoreFB"};
inline constexpr JavaMethod<void(JavaText, JavaText)> sharePictureFBJNI{"sharePictureFB"};
inline constexpr JavaMethod<void(JavaText, JavaText)> shareAppLinkFBJNI{"shareAppLinkFB"};
// Nothing in the types tells the five texts apart, so two swapped arguments still compile and give
// the same signature. Check the order against the Java method.
inline constexpr JavaMethod<void(JavaText, JavaText, JavaText, JavaText, JavaText)> sendRequestFBJNI{
    "sendRequestFB"};
inline constexpr JavaMethod<void()> sendFBFeedDialogJNI{"sendFBFeedDialog"};
// This and the next five share the signature `(Ljava/lang/String;)V`, so only the text in braces
// picks the network and the action. A copied line whose text is left unchanged compiles and calls
// the wrong one.
inline constexpr JavaMethod<void(JavaText)> JNIshareResultToFB{"shareResultToFB"};
inline constexpr JavaMethod<void(JavaText)> JNIaskForHelpToFB{"askForHelpToFB"};
inline constexpr JavaMethod<void(JavaText)> JNIshareResultToInstagram{"shareResultToInstagram"};
inline constexpr JavaMethod<void(JavaText)> JNIaskForHelpToInstagram{"askForHelpToInstagram"};
inline constexpr JavaMethod<void(JavaText)> JNIshareResultToTwitter{"shareResultToTwitter"};
inline constexpr JavaMethod<void(JavaText)> JNIaskForHelpToTwitter{"askForHelpToTwitter"};

// The device and the app.
inline constexpr JavaMethod<std::string()> currentCountryCodeJNI{"getCountryCode"};
// An empty text means that no answer came, so callers need a fallback of their own.
inline constexpr JavaMethod<std::string()> currentLanguageCodeJNI{"getLanguageCode"};
// Text results are strings and not views, because the answer is a local of the call and a view
// into it would outlive it.
inline constexpr JavaMethod<std::string()> getDeviceIDJNI{"getDeviceID"};
inline constexpr JavaMethod<std::string()> getDeviceNameJNI{"getDeviceName"};
inline constexpr JavaMethod<std::string()> getDeviceMacJNI{"getDeviceMac"};
inline constexpr JavaMethod<std::string()> getAppIDJNI{"getAppID"};
inline constexpr JavaMethod<std::string()> getAppNameJNI{"getAppName"};
inline constexpr JavaMethod<std::string()> getAppVersionJNI{"getAppVersion"};
inline constexpr JavaMethod<int()> getZonePassTimeJNI{"getZonePassTime"};
// The signature is `(Ljava/lang/String;Ljava/lang/String;FII)J`. The result is looked up by its
// exact type, so an answer held as a plain int would not be converted but would come back as 0.
inline constexpr JavaMethod<std::int64_t(JavaText, JavaText, float, int, int)> boundsOfTextsJNI{
    "boundsOfTexts"};

// Local notifications.
inline constexpr JavaMethod<void(JavaText, JavaText, int)> setBonusNotificationJNI{"setBonusNotification"};
inline constexpr JavaMethod<void(JavaText, JavaText, int)> setOpenAppNotificationJNI{
    "setOpenAppNotification"};
// The same signature as the two setters above, so only the Java name keeps the three apart.
inline constexpr JavaMethod<void(JavaText, JavaText, int)> setLocalNotificationJNI{"setLocalNotification"};
inline constexpr JavaMethod<void(int)> cancelLocalNotificationJNI{"cancelLocalNotification"};
inline constexpr JavaMethod<void()> cancelNotificationJNI{"cancelAllNotificationNew"};
// A function and not a constant, because its parameters are in another order than Java's. Seconds
// and id are both ints, so swapping them would go unnoticed by the compiler.
inline void setNotificationJNI(JavaText message, int seconds, JavaText key, int id) {
    // Called with ("Hi", 60, "k", 5), it passes Java ("Hi", "k", 60, 5).
    JavaMethod<void(JavaText, JavaText, int, int)>{"setNotificationNew"}(message, key, seconds, id);
}
