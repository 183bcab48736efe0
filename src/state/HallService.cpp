/*
 * Prices the upgrade from the current level and moves a room's sub-level ladder upwards. The
 * ladder's three saved values are numbered by the current main level, so each room has its own
 * progress.
 */
#include "state/HallService.h"

#include <array>

int HallService::getCoinsForUpgrade() const {
    constexpr std::array kPrices{0, 60, 120, 200, 350};
    const int level = getCurrentLevel();
    // A level outside 0 to 4 costs 0, as level 0 does.
    return level >= 0 && level < std::ssize(kPrices) ? kPrices[level] : 0;
}

bool HallService::getIsMaxUnlockSubLevelFirstFinished() const {
    const Ladder ladder = sub();
    return ladder.unlocked.get() != 0 && ladder.justUnlocked.get();
}

HallService::Ladder HallService::sub() const {
    const int room = getCurrentMainLevel();
    return {Saved<int>::numbered("SubLevelofMainLevel", room),
            Saved<int>::numbered("MaxUnlockSubLevel", room),
            Saved<bool>::numbered("SubLevelFirstFinished", room)};
}

void HallService::Ladder::levelUp(int limit) const {
    const int newest = unlocked.get();
    // Finishing a sub-level below the newest one changes nothing.
    if (current.get() < newest)
        return;
    // With a limit of 5, finishing 4 unlocks 5 and sets the flag. Finishing 5 stays at 5 and
    // clears it.
    const bool hasNext = newest < limit;
    justUnlocked.set(hasNext);
    unlocked.set(hasNext ? newest + 1 : limit);
}
