/*
 * Turns a score into pay and keeps the two bonus rules. claimBonus raises the money passed to it
 * and marks the bonus as used in saved values whose names extend the game's key.
 */
#include "minigames/frame/MiniGameBean.h"

#include "engine/core/Clock.h"
#include "minigames/frame/MiniGameData.h"

namespace {

const MiniGameSetting& setting() {
    return MiniGameData::getInstance()->getSetting();
}

Saved<bool> firstRewardPaid(std::string_view key) {
    return Saved<bool>(std::string(key) + "_FIRST_REWARD");
}
Saved<int> lastRewardDay(std::string_view key) {
    return Saved<int>(std::string(key) + "_FIRST_DAY");
}

/// As YYYYMMDD.
int today() {
    const std::tm date = engine::wallclock::localTime();
    // A tm_year of 124, a tm_mon of 2 and a tm_mday of 5 give 20240305, so a later day is a larger
    // number.
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

} // namespace

int MiniGameBean::getMaxMoney() const {
    return setting().calculationType == CalculationType::Diamond ? maxDiamond : maxGold;
}

int MiniGameBean::moneyFor(int score) const {
    if (score <= 0)
        return 0;
    if (maxScore < score)
        return getMaxMoney();
    // With 50 as the most money and a maxScore of 200, a score of 60 earns 15; fractions are cut
    // off. A maxScore of 0 never gets here, since any positive score exceeds it above.
    return static_cast<int>(static_cast<float>(getMaxMoney()) / static_cast<float>(maxScore) *
                            static_cast<float>(score));
}

bool MiniGameBean::offersFirstReward() const {
    return setting().firstRewardEnabled && !firstRewardPaid(key).get();
}

bool MiniGameBean::offersDayReward() const {
    return setting().dayFirstEnabled && today() > lastRewardDay(key).get();
}

int MiniGameBean::claimBonus(int score, int money) const {
    // The first reward returns early, so the day's bonus stays unclaimed for a later game.
    if (offersFirstReward() && score >= firstTargetScore && money > 0) {
        firstRewardPaid(key).set(true);
        return money + firstRewardMoney;
    }
    if (!offersDayReward())
        return money;
    lastRewardDay(key).set(today());
    return static_cast<int>(static_cast<float>(money) * dayFirstRewardDivided);
}
