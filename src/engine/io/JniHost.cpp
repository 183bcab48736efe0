#include "engine/io/JniHost.h"

#include "engine/core/Log.h"
#include "engine/io/Jni.h"

#include <cstring>
#include <vector>

namespace engine {
namespace {

struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::string& value) const { return {.l = jni::toJava(env, value)}; }
};

JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, char resultKind, const jvalue* arguments) {
    switch (resultKind) {
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(type, method, arguments);
    case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
    case 'J': return std::int64_t{env->CallStaticLongMethodA(type, method, arguments)};
    case 'L': {
        const jobject string = env->CallStaticObjectMethodA(type, method, arguments);
        if (env->ExceptionCheck() || !string)
            return {};
        return *jni::toText(env, string);
    }
    default: env->CallStaticVoidMethodA(type, method, arguments); return {};
    }
}

} // namespace

JavaValue JniHost::callStatic(const char* className, const char* method, const char* signature,
                              std::span<const JavaValue> arguments) {
    JNIEnv* env = nullptr;
    if (jni::vm()->GetEnv(reinterpret_cast<void**>(&env), jni::kVersion) != JNI_OK) {
        log::warning("{} failed: this thread is not attached to the Java VM", method);
        return {};
    }
    const jni::LocalFrame frame(env);
    const jclass type = env->FindClass(className);
    const jmethodID id = type ? env->GetStaticMethodID(type, method, signature) : nullptr;
    if (jni::failed(env, method))
        return {};

    std::vector<jvalue> converted;
    for (const auto& argument : arguments)
        converted.push_back(std::visit(ToArgument{env}, argument));
    const JavaValue result = invoke(env, type, id, std::strchr(signature, ')')[1], converted.data());
    return jni::failed(env, method) ? JavaValue{} : result;
}

} // namespace engine
