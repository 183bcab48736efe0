// The natives through which the Java side reports how a Facebook request ended. They may be called from any
// thread: each copies its arguments, and the delegate hears of them in the game's next step.

#include "bridge/ZQFacebook.h"
#include "engine/io/Jni.h"
#include "engine/io/MainThread.h"

using namespace engine;

namespace {

using Delegate = ZQFacebookDelegate;

// Queues one delegate call for the main thread. The arguments are taken and captured by value, so
// the task owns them after the native has returned. Java references must not be passed, since
// local ones end with the native call; callers convert them first.
template <class Callback, class... Args>
void tell(Callback callback, Args... args) {
    // The delegate is looked up when the task runs, not when it is posted. The answer goes to
    // whoever is the delegate by then, and is dropped if there is none.
    mainThread().post([=] {
        if (Delegate* delegate = ZQFacebook::delegateFacebook)
            (delegate->*callback)(args...);
    });
}

// Where `toText` gives nothing the result is empty, so a delegate cannot tell a missing text from
// an empty one.
std::string text(JNIEnv* env, jobject string) {
    return jni::toText(env, string).value_or("");
}

/// Nothing for a null element, or one that lacks a field.
std::optional<ZQFBFriend> friendAt(JNIEnv* env, jobjectArray friends, jsize index) {
    // Frees this friend's local references on return, so that a long array does not fill the VM's
    // reference table. The result holds only C++ values and outlives the frame.
    const jni::LocalFrame frame(env);
    const jobject element = env->GetObjectArrayElement(friends, index);
    if (!element)
        return {};
    const jclass type = env->GetObjectClass(element);
    // A failed lookup leaves a Java exception pending, and no further lookup may be made then.
    // Each one therefore runs only if the one before it succeeded: without `uid`, `devices` is not
    // looked up and stays null.
    const jfieldID installed = env->GetFieldID(type, "bInstalled", kJavaType<bool>);
    const jfieldID uid = installed ? env->GetFieldID(type, "uid", kJavaType<std::string>) : nullptr;
    const jfieldID devices = uid ? env->GetFieldID(type, "devices", kJavaType<std::string>) : nullptr;
    // One check covers all three lookups. It must come before the reads below, which need valid
    // field IDs.
    if (jni::failed(env, "reading a friend"))
        return {};
    return ZQFBFriend{env->GetBooleanField(element, installed) != JNI_FALSE,
                      text(env, env->GetObjectField(element, uid)),
                      text(env, env->GetObjectField(element, devices))};
}

/// The list ends before the first friend that cannot be read.
std::vector<ZQFBFriend> readFriends(JNIEnv* env, jobjectArray friends) {
    std::vector<ZQFBFriend> list;
    // `GetArrayLength` must not be given null, so a null array counts as length 0 and yields an
    // empty list.
    for (jsize i = 0, count = friends ? env->GetArrayLength(friends) : 0; i < count; ++i) {
        const auto next = friendAt(env, friends, i);
        // With five friends of which the third is unreadable, the list keeps the first two and is
        // still reported through `getFriendsDidFinish`.
        if (!next)
            break;
        list.push_back(*next);
    }
    return list;
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeDidReceiveFacebookRequestData(JNIEnv* env, jclass,
                                                                                         jstring data) {
    // Bypasses `tell`, because a friend's request answers nothing that the game asked: it is
    // handled even without a delegate. Null data becomes empty, for which no notice is posted.
    mainThread().post([data = text(env, data)] { ZQFacebook::handleRequestData(data); });
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbShareScoreDidFinish(JNIEnv*, jclass) {
    tell(&Delegate::shareScoreDidFinish);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbShareScoreDidFailed(JNIEnv*, jclass) {
    tell(&Delegate::shareScoreDidFail);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbSharePictureDidFinish(JNIEnv*, jclass) {
    tell(&Delegate::sharePictureDidFinish);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbSharePictureDidFailed(JNIEnv*, jclass) {
    tell(&Delegate::sharePictureDidFail);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbShareAppLinkDidFinish(JNIEnv*, jclass) {
    tell(&Delegate::shareAppLinkDidFinish);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbShareAppLinkDidFailed(JNIEnv*, jclass) {
    tell(&Delegate::shareAppLinkDidFail);
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbGetFriendsDidFinish(JNIEnv* env, jclass,
                                                                                 jobjectArray friends) {
    // The array is read here, on the calling thread, while `env` and `friends` are valid; only the
    // finished list travels to the main thread.
    tell(&Delegate::getFriendsDidFinish, readFriends(env, friends));
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbGetFriendsDidFailed(JNIEnv* env, jclass,
                                                                                 jstring message) {
    tell(&Delegate::getFriendsDidFail, text(env, message));
}

// The spelling `Requst` has to match the Java declaration, since the VM binds the function by
// name.
JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbSendRequstDidFinish(JNIEnv* env, jclass,
                                                                                 jstring result) {
    tell(&Delegate::sendRequestDidFinish, text(env, result));
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbSendRequstDidFailed(JNIEnv* env, jclass,
                                                                                 jstring error) {
    tell(&Delegate::sendRequestDidFail, text(env, error));
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbLoginDidFailed(JNIEnv* env, jclass,
                                                                            jstring message) {
    tell(&Delegate::loginDidFail, text(env, message));
}

JNIEXPORT void Java_com_corekit_velmo_template_ZQJni_nativeFbLoginDidFinish(JNIEnv* env, jclass, jstring a,
                                                                            jstring b, jstring c, jstring d,
                                                                            jstring e, jlong number) {
    // The texts keep Java's order, `a` to `e`, as elements 0 to 4.
    tell(&Delegate::loginDidFinish,
         std::array{text(env, a), text(env, b), text(env, c), text(env, d), text(env, e)}, number);
}

} // extern "C"
