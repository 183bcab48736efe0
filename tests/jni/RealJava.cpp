/*
 * Sets up and takes down the fixture for tests that call a real Java VM. The VM is made once, on
 * first use, and sends its messages to a hook that fails the running test. Each fixture sets its
 * environment, resources and log listener before it hands the VM to the library, and its
 * destructor checks the warnings and undoes the rest.
 */
#include "jni/RealJava.h"

#include "drive/Package.h"
#include "engine/core/Log.h"
#include "engine/io/Jni.h"
#include "engine/io/Resources.h"

#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;

namespace {

// Has the signature of vfprintf and returns the full length as that does, even if the text was cut
// to the buffer.
jint failOnOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "The VM says: " << text;
    return length;
}

JavaVM* createVm() {
    // The options hold bare pointers into these strings, which must therefore outlive the call
    // that makes the VM.
    std::string classPath = "-Djava.class.path=" PETCLINIC_CLASS_PATH, check = "-Xcheck:jni",
                hook = "vfprintf", quiet = "-XX:-UsePerfData";
    JavaVMOption options[] = {{hook.data(), reinterpret_cast<void*>(failOnOutput)},
                              {classPath.data()},
                              {check.data()},
                              {quiet.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

/// A process can make only one VM, so the tests share it.
JavaVM* sharedVm() {
    static JavaVM* const vm = createVm();
    return vm;
}

} // namespace

extern "C" {

/// Lets `System.loadLibrary("tests")` find the natives in this program.
JNIEXPORT jint JNI_OnLoad_tests(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

/// The VM handles faults of its own, and never frees its memory.
JNIEXPORT const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0";
}
}

// The process number in the name keeps test programs that run side by side apart.
RealJava::RealJava() : home(std::filesystem::temp_directory_path() / fmt::format("home-{}", getpid())) {
    std::filesystem::create_directories(home / "bin");
    environment_.set("HOME", home.string());
    environment_.set("PATH", (home / "bin").string());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "JAVA_TOOL_OPTIONS"})
        environment_.set(variable, nullptr);
    resources::setRoot(drive::packageFolder());
    resources::setSearchPaths({"sd"});
    before_ = log::setListener([this](log::Level level, std::string_view line) {
        if (level != log::Level::Info)
            warnings.emplace_back(line);
    });
    // Comes after the environment is set: a VM that starts with JAVA_TOOL_OPTIONS prints a line
    // about it, which would fail the test.
    EXPECT_EQ(JNI_OnLoad(sharedVm(), nullptr), 65540);
}

RealJava::~RealJava() {
    EXPECT_THAT(warnings, testing::IsEmpty());
    // The listener captures this fixture, so it is replaced before the fixture goes.
    log::setListener(std::move(before_));
    std::filesystem::remove_all(home);
}
