// The natives through which the Java side reads the ad settings.

#include "bridge/AppConfig.h"

#include <jni.h>

extern "C" {

// The Java VM finds these functions by their names, which spell out package, class and method, so
// a rename must be made on both sides. They run directly on the calling Java thread, without a hop
// to the main thread. This setting is also the one that `ZQAD::isStickeeReady` checks.
JNIEXPORT jboolean Java_com_corekit_velmo_template_AppConfig_getIsStickee(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getIsStickee();
}

// `ZQSpread::isFriendGamesHasAd` checks the same setting before it asks Java whether an ad is
// loaded.
JNIEXPORT jboolean Java_com_corekit_velmo_template_AppConfig_getIsFriendGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getIsFriendGame();
}

JNIEXPORT jfloat Java_com_corekit_velmo_template_AppConfig_getFriendGameRate(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getFriendGameRate();
}

JNIEXPORT jboolean Java_com_corekit_velmo_template_AppConfig_getIsMoreGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getIsMoreGame();
}

JNIEXPORT jfloat Java_com_corekit_velmo_template_AppConfig_getShowCBRateMiniGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getShowCBRateMiniGame();
}

JNIEXPORT jfloat Java_com_corekit_velmo_template_AppConfig_getShowCBRateGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getShowCBRateGame();
}

JNIEXPORT jint Java_com_corekit_velmo_template_AppConfig_getHBannerShowTime(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getHBannerShowTime();
}

} // extern "C"
