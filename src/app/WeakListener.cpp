/*
 * Defers two jobs through the scheduler: counting a start and posting notices about the shortcut,
 * and refreshing the configuration. Both public methods go through `after`, which gives each call
 * a timer of its own.
 */
#include "app/WeakListener.h"

#include "bridge/AppConfig.h"
#include "bridge/ZQSpread.h"
#include "engine/core/Notices.h"
#include "engine/io/Store.h"
#include "engine/scene/Scheduler.h"
#include "toolkit/NoticeNames.h"

using namespace engine;

namespace {

constexpr std::string_view kStartCountKey = "PROJ_INIT_ON_START_NUM";
constexpr int kMaxStartCount = 1000;
constexpr int kStartsPerOffer = 3;

} // namespace

void WeakListener::checkAndShowAddToShortcut() {
    after(0.3f, &WeakListener::doCheckAndShowAddToShortcut);
}

void WeakListener::refreshConfigSoon() {
    after(0.4f, &WeakListener::doRefreshConfig);
}

void WeakListener::after(float seconds, void (WeakListener::*step)()) {
    // A key of its own, so that it does not merge with a call that is still waiting.
    scheduler().scheduleOnce(std::to_string(++timerCount_), seconds, {this, step});
}

void WeakListener::doCheckAndShowAddToShortcut() {
    const int before = store().getInt(kStartCountKey);
    // The count runs from 1 to 1000 and then begins again at 1. Offers fall on 3, 6 and so on to
    // 999; the next comes four starts later, at 3 again.
    const int starts = before < kMaxStartCount ? before + 1 : 1;
    store().setInt(kStartCountKey, starts);
    store().flush();

    const bool hasShortcut = ZQSpread::didAddToScreen();
    if (starts % kStartsPerOffer == 0 && !hasShortcut)
        notices().post(kOfferShortcutNotice);
    // Posted after every check, offer or not, and always after the offer.
    notices().post(kShortcutCheckedNotice);
}

void WeakListener::doRefreshConfig() {
    AppConfig::getInstance()->refreshConfig();
}
