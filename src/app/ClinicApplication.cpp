/*
 * Brings the game up in one fixed sequence, then pauses and resumes it as the app leaves and
 * returns. Launch asks for the configuration and ads first, fits the design area, loads sounds and
 * connects the doors, and only then runs the first scene; the coin and mini-game settings follow
 * it. Launch and return share one listener, which does its work a moment later.
 */
#include "app/ClinicApplication.h"

#include "app/DoorTable.h"
#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "clinic/road/VQ_GameStart.h"
#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/io/Audio.h"
#include "engine/io/Resources.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameUtil.h"
#include "state/CoinService.h"
#include "toolkit/WQUtilities.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::string_view kFirstRunKey = "SANDBOX_BONUS_PRE_SAVE_TIME";
constexpr int kSecondsToFirstBonus = 3600;

constexpr std::string_view kPreloadedEffects[] = {
    "sound/sub_button.mp3", "sound/main_button.mp3", "sound/shower.mp3",   "sound/cat.mp3",
    "sound/dog.mp3",        "sound/lion.mp3",        "sound/tiger.mp3",    "sound/naodiantu.mp3",
    "sound/xindiantu.mp3",  "sound/xintiao.mp3",     "sound/bite.mp3",     "sound/ranfa.mp3",
    "sound/chuifeng.mp3",   "sound/tuizi.mp3",       "sound/nailclip.mp3",
};

// The stored time doubles as the marker: any value of 1 or more makes later launches return here,
// so the notification is requested once per save. It is flushed before the request goes out.
void noteFirstRun() {
    if (store().getInt(kFirstRunKey) >= 1)
        return;
    store().setInt(kFirstRunKey, static_cast<int>(wallclock::now()));
    store().flush();
    WQUtilities::sendLifeFullNotification(kSecondsToFirstBonus);
}

/// The design area is always as wide as the layout, and as tall as the screen's shape makes it.
void fitDesignToScreen() {
    const Size frame = backend().window->frameSize();
    resources::setSearchPaths({"sd"});
    // Scaling the width by the frame's own ratio keeps both axes at one scale: a 1080 by 1920
    // frame gives a height of about 1.78 widths.
    director().setDesignSize({kSizeDevice.width, kSizeDevice.width * frame.height / frame.width});
}

void preloadSounds() {
    audio().preloadMusic("sound/game.mp3");
    for (const auto effect : kPreloadedEffects)
        audio().preloadEffect(effect);
    audio().setMusicVolume(0.2f);
}

} // namespace

bool ClinicApplication::didFinishLaunching() {
    vx::Utilities::createStorage();
    AppConfig::getInstance()->doGetConfig(ZQSpread::getAppVersion());
    ZQAD::loadAD();
    ZQSpread::saveStartGameFlurryEvent();
    noteFirstRun();
    fitDesignToScreen();
    ZQAD::cacheInterstritial();
    preloadSounds();
    // No scene runs before this, so a door is never opened while it is still unconnected.
    connectDoors();
    director().runScene(VQ_GameStart::scene());
    CoinService::instance()->startCoinsUpdateListenser();
    MiniGameUtil::setWillShowCoins(true);
    MiniGameUtil::setCoinsConvertValue(CoinService::instance()->getMiniCoinsToGameCoinsConvertValue());
    listener_.checkAndShowAddToShortcut();
    MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", {});
    MiniGameData::getInstance()->setCurrentLevel(25);
    return true;
}

void ClinicApplication::didEnterBackground() {
    // Re-arms the shortcut check for the next return.
    willEnter_ = false;
    director().stopAnimation();
    audio().pauseMusic();
}

void ClinicApplication::willEnterForeground() {
    director().startAnimation();
    audio().resumeMusic();
    listener_.refreshConfigSoon();
    // The exchange reads the old flag and sets it in one step, so a second foreground call with no
    // background between them does not count another start.
    if (!std::exchange(willEnter_, true))
        listener_.checkAndShowAddToShortcut();
}
