// The natives through which the Java side reports rewards and notifications. They may be called from any
// thread: each copies its arguments, and the game acts on them in its next step.

#include "bridge/JSBCommonFunctions.h"
#include "bridge/ZQApplication.h"
#include "engine/io/Jni.h"
#include "engine/io/MainThread.h"

using namespace engine;

namespace {

void tellHub(void (JSBCommonFunctions::*callback)(int), int value) {
    mainThread().post([=] { (JSBCommonFunctions::getInstance()->*callback)(value); });
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_videoDismiss(JNIEnv*, jclass, jint type) {
    tellHub(&JSBCommonFunctions::videoDismiss, type);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_receivedRewardFromBee7(JNIEnv*, jclass, jint amount) {
    tellHub(&JSBCommonFunctions::receivedRewardFromBee7, amount);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_didCloseRewardFromBee7(JNIEnv*, jclass, jint value) {
    tellHub(&JSBCommonFunctions::didCloseRewardFromBee7, value);
}

JNIEXPORT void Java_com_corekit_velmo_template_PubShareService_changeTotalMoney(JNIEnv*, jclass,
                                                                                jint amount) {
    tellHub(&JSBCommonFunctions::changeTotalMoneyFromTJ, amount);
}

/// The game has no use for a picked photo.
JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativePhotoIsPickedWithData(JNIEnv*, jclass, jstring) {}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeDidReceiveRemoteNotification(JNIEnv* env, jclass,
                                                                                        jstring content,
                                                                                        jstring key) {
    mainThread().post([content = jni::toText(env, content), key = jni::toText(env, key)] {
        ZQApplication::didReceiveRemoteNotification(content, key);
    });
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeDidRegisterForRemoteNotificationsWithDeviceToken(
    JNIEnv* env, jclass, jstring token) {
    if (const auto text = jni::toText(env, token))
        mainThread().post([text] { ZQApplication::didRegisterForRemoteNotificationsWithDeviceToken(*text); });
}

} // extern "C"
