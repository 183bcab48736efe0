#include "engine/io/Jni.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/JniHost.h"

namespace engine::jni {
namespace {

JavaVM* theVm = nullptr;

bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

/// Calls a method that returns an object; null if it throws.
template <class... Args>
jobject callOn(JNIEnv* env, jobject object, const char* method, const char* signature, Args... args) {
    const jmethodID id = env->GetMethodID(env->GetObjectClass(object), method, signature);
    const jobject result = id ? env->CallObjectMethod(object, id, args...) : nullptr;
    return clearException(env) ? nullptr : result;
}

} // namespace

void setVm(JavaVM* vm) {
    theVm = vm;
    JavaHost::current = &immortal<JniHost>();
}

JavaVM* vm() {
    return theVm;
}

bool failed(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck())
        return false;
    const LocalFrame frame(env);
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const auto description = toText(env, callOn(env, exception, "toString", "()Ljava/lang/String;"));
    log::warning("{} failed: {}", what, description.value_or("a Java exception"));
    return true;
}

std::optional<std::string> toText(JNIEnv* env, jobject string) {
    if (!string)
        return {};
    const LocalFrame frame(env);
    const auto bytes = static_cast<jbyteArray>(
        callOn(env, string, "getBytes", "(Ljava/lang/String;)[B", env->NewStringUTF("UTF-8")));
    if (!bytes)
        return "";
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (const jbyteArray bytes = env->NewByteArray(size)) {
        env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = env->FindClass("java/lang/String");
        const jmethodID decode = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(type, decode, bytes, env->NewStringUTF("UTF-8"));
    }
    return failed(env, "making a string") ? nullptr : static_cast<jstring>(frame.keep(string));
}

} // namespace engine::jni
