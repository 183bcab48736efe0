// The Java VM, and the conversions that calls in both directions need.
#pragma once

#include <jni.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine::jni {

inline constexpr jint kVersion = JNI_VERSION_1_4;

/// Also makes the Java side the `JavaHost` that the game calls.
void setVm(JavaVM* vm);
JavaVM* vm();

/// Clears a pending Java exception and logs it with `what`. False if there was none.
bool failed(JNIEnv* env, std::string_view what);

// Texts are real UTF-8. JNI's own string functions use a variant of it that garbles emoji.

/// Nothing for a null string.
std::optional<std::string> toText(JNIEnv* env, jobject string);
/// A new local reference; null if it could not be made.
jstring toJava(JNIEnv* env, std::string_view text);

/// Deletes the local references made while it lives. The game's loop never returns to Java, so nothing else
/// would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { keep(nullptr); }

    /// Ends the frame early, and moves one reference out of it.
    jobject keep(jobject object) {
        return std::exchange(pushed_, false) ? env_->PopLocalFrame(object) : object;
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
    bool pushed_;
};

} // namespace engine::jni
