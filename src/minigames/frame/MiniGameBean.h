// One game's record in the catalogue: what it pays, and the keys under which its progress is saved.
#pragma once

#include "state/Saved.h"

struct MiniGameBean {
    int id = 0;
    std::string_view key = "mini_game_undefined_key";
    std::string_view trackName = "mini_game_undefined_track_name";
    int targetScore = 0;
    int needLevel = 1;
    int maxGold = 0;
    int maxDiamond = 0;
    int maxScore = 0; ///< The score that pays the most.
    int firstRewardMoney = 0;
    int firstTargetScore = 0;
    float dayFirstRewardDivided = 1; ///< Multiplies the pay of a day's first game.
    bool visible = false;

    /// In the money that the catalogue pays in.
    int getMaxMoney() const;
    /// The share of the most money that `score` earns. It is never negative.
    int moneyFor(int score) const;

    Saved<int> bestScore() const { return Saved<int>(key); }
    Saved<int> playCount() const { return Saved<int>(std::string(key) + "_PLAY_NUM"); }

    // The two bonus rules, each of which holds only while the catalogue's setting has it on.

    bool offersFirstReward() const;
    bool offersDayReward() const;
    /// Adds the bonus that is due to a game's money, and uses it up.
    int claimBonus(int score, int money) const;
};
