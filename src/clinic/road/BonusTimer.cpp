/*
 * Derives the bonus countdown from two saved numbers, the start time and the count of bonuses
 * taken.
 */
#include "clinic/road/BonusTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/Notices.h"
#include "state/Saved.h"
#include "toolkit/WQUtilities.h"

#include <fmt/core.h>

using namespace engine;

namespace {

const Saved<int> kTimesTaken{"SANDBOX_CURRENT_BONUS_TIMES"};
const Saved<int> kStart{"SANDBOX_BONUS_PRE_SAVE_TIME"};

void startCountdown() {
    kStart.set(static_cast<int>(wallclock::now()));
}

} // namespace

int bonus::timesTaken() {
    return kTimesTaken.get();
}

bool bonus::isUsedUp() {
    return timesTaken() > 9;
}

int bonus::period() {
    return timesTaken() == 0 ? 3600 : 86400;
}

std::optional<int> bonus::getLastTimeCountdown() {
    if (kStart.get() <= 0) {
        startCountdown();
        WQUtilities::sendLifeFullNotification(period());
    }
    const std::int64_t passed = wallclock::now() - kStart.get();
    if (passed < 0)
        return {};
    // With 600 of 3600 seconds passed, 3000 are left; from the full period on it is 0.
    return passed < period() ? period() - static_cast<int>(passed) : 0;
}

std::string bonus::formatlastTime(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// After one bonus the reward is 50 for any roll. After two or more, 1 to 50 gives 10, 51 to 80
// gives 30, and 81 to 100 gives 50.
int bonus::reward(int timesTaken, int roll) {
    if (timesTaken == 1 || (timesTaken > 1 && roll > 80))
        return 50;
    return roll > 50 ? 30 : 10;
}

void bonus::CountDownAgain() {
    startCountdown();
    kTimesTaken.set(timesTaken() + 1);
    // Posted last, so that listeners read the new start and count.
    notices().post(kRefreshNotice);
}
