// The natives of `petclinic.host.Game`. With them a host that has no screen of its own runs the game, and
// speaks to the player inside the game's window.

#include "app/ClinicApplication.h"
#include "app/Interlude.h"
#include "bridge/AppConfig.h"
#include "bridge/JavaMethod.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/io/Jni.h"
#include "engine/io/MainThread.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFolder.h"
#include "engine/widget/Dialog.h"

using namespace engine;

namespace {

constexpr JavaMethod<void(int, bool)> kAnswered{"answered", "petclinic/host/Game"};

std::string text(JNIEnv* env, jstring string) {
    return jni::toText(env, string).value_or("");
}

Callback<bool> answerTo(int request) {
    return Callback<bool>::unowned([request](bool yes) { kAnswered(request, yes); });
}

/// Plays until the game is quit. The result says why it could not start, and is empty if it did.
std::string launchAndRun(const WindowOptions& window, const std::string& saves,
                         const std::string& configHost) {
    if (!saveFolder().open(saves))
        return fmt::format("Pet Clinic is already running with the saves in {}; close that game first.",
                           saves);
    std::string problem;
    auto opened = sdlBackend(window, problem);
    if (!opened)
        return problem;
    backend() = std::move(*opened);
    AppConfig::getInstance()->setHost(configHost);

    ClinicApplication application;
    if (application.launch())
        application.run();
    return {};
}

/// The same, and ends the game, so that the host may run it again in this process.
std::string play(const WindowOptions& window, const std::string& saves, const std::string& configHost) {
    std::string problem = launchAndRun(window, saves, configHost);
    endGame();
    return problem;
}

} // namespace

extern "C" {

JNIEXPORT jstring Java_petclinic_host_Game_run(JNIEnv* env, jclass, jstring title, jstring resourceFolder,
                                               jstring saveFolder, jstring configHost, jint width,
                                               jint height, jboolean fullscreen, jboolean mute,
                                               jboolean verbose) {
    log::setVerbose(verbose);
    resources::setRoot(text(env, resourceFolder));
    const WindowOptions window{.title = text(env, title),
                               .frameSize = {width, height},
                               .fullscreen = fullscreen != JNI_FALSE,
                               .mute = mute != JNI_FALSE};
    return jni::toJava(env, play(window, text(env, saveFolder), text(env, configHost)));
}

JNIEXPORT void Java_petclinic_host_Game_quit(JNIEnv*, jclass) {
    Application::requestQuit();
}

JNIEXPORT void Java_petclinic_host_Game_tell(JNIEnv* env, jclass, jstring title, jstring message) {
    mainThread().post(
        [title = text(env, title), message = text(env, message)] { Dialog::showMessage(title, message); });
}

JNIEXPORT void Java_petclinic_host_Game_showQuestion(JNIEnv* env, jclass, jstring title, jstring question,
                                                     jint request) {
    mainThread().post([title = text(env, title), question = text(env, question), request] {
        Dialog::ask(title, question, answerTo(request));
    });
}

JNIEXPORT void Java_petclinic_host_Game_showInterlude(JNIEnv*, jclass, jint request) {
    mainThread().post([request] { Interlude::play(answerTo(request)); });
}

} // extern "C"
