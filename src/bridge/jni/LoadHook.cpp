// What the Java VM calls when it loads the library.

#include "engine/io/Jni.h"

using namespace engine;

namespace {

/// The native part of the analytics SDK. The Java side reports the events, so it only keeps the VM.
struct Analytics {
    static void setVm(JavaVM* javaVm) { vm = javaVm; }
    static inline JavaVM* vm = nullptr;
};

} // namespace

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setVm(vm);
    Analytics::setVm(jni::vm());
    return jni::kVersion;
}
