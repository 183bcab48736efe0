#include "app/ClinicApplication.h"

#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/io/Audio.h"
#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::string_view kFirstRunKey = "SANDBOX_BONUS_PRE_SAVE_TIME";

constexpr std::string_view kPreloadedEffects[] = {
    "sound/sub_button.mp3", "sound/main_button.mp3", "sound/shower.mp3",   "sound/cat.mp3",
    "sound/dog.mp3",        "sound/lion.mp3",        "sound/tiger.mp3",    "sound/naodiantu.mp3",
    "sound/xindiantu.mp3",  "sound/xintiao.mp3",     "sound/bite.mp3",     "sound/ranfa.mp3",
    "sound/chuifeng.mp3",   "sound/tuizi.mp3",       "sound/nailclip.mp3",
};

void noteFirstRun() {
    if (store().getInt(kFirstRunKey) >= 1)
        return;
    store().setInt(kFirstRunKey, static_cast<int>(wallclock::now()));
    store().flush();
}

/// The design area is always as wide as the layout, and as tall as the screen's shape makes it.
void fitDesignToScreen() {
    const Size frame = backend().window->frameSize();
    resources::setSearchPaths({"sd"});
    director().setDesignSize({320, 320 * frame.height / frame.width});
}

void preloadSounds() {
    if (!resources::exists("sound/game.mp3"))
        return;
    audio().preloadMusic("sound/game.mp3");
    for (const auto effect : kPreloadedEffects)
        audio().preloadEffect(effect);
    audio().setMusicVolume(0.2f);
}

} // namespace

bool ClinicApplication::didFinishLaunching() {
    AppConfig::getInstance()->doGetConfig(ZQSpread::getAppVersion());
    ZQAD::loadAD();
    ZQSpread::saveStartGameFlurryEvent();
    noteFirstRun();
    fitDesignToScreen();
    ZQAD::cacheInterstritial();
    preloadSounds();
    director().runScene(Scene::create());
    listener_.checkAndShowAddToShortcut();
    return true;
}

void ClinicApplication::didEnterBackground() {
    willEnter_ = false;
    director().stopAnimation();
    audio().pauseMusic();
}

void ClinicApplication::willEnterForeground() {
    director().startAnimation();
    audio().resumeMusic();
    listener_.refreshConfigSoon();
    if (!std::exchange(willEnter_, true))
        listener_.checkAndShowAddToShortcut();
}
