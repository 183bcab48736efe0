// The catalogue of the mini games: their records, the order in which they are listed, and how they pay.
#pragma once

#include "minigames/frame/MiniGameBean.h"
#include "minigames/frame/Value.h"
#include "state/Singleton.h"

/// The ids that have a game.
namespace gameId {
inline constexpr int kFindDiff = 1, kCardMemory = 2, kSorting = 3, kWhack = 4, kJump = 5, kBirdFly = 6,
                     kFishing = 7, kBreakOut = 8, kJumpLadder = 11;
}

enum class CalculationType { Diamond = 1, Gold };

struct MiniGameSetting {
    bool firstRewardEnabled = false;
    bool dayFirstEnabled = false;
    bool levelLockEnabled = false;
    CalculationType calculationType = CalculationType::Diamond;
};

class MiniGameData : public vx::Singleton<MiniGameData> {
public:
    void initGame(const std::string& file, MiniGameSetting setting);
    void initGame(std::vector<MiniGame::ValueMap> rows, MiniGameSetting setting);

    /// A default record for an unknown id.
    MiniGameBean getMiniGameByID(int id) const;
    /// The ids of the visible games, in display order.
    const std::vector<int>& getGameSortList() const { return listed_; }

    const MiniGameSetting& getSetting() const { return setting_; }
    void setSetting(MiniGameSetting setting) { setting_ = setting; }
    bool isCalculationType(CalculationType type) const { return setting_.calculationType == type; }
    /// The balance that the games pay into.
    Saved<int> money() const;

    int getCurrentLevel() const { return level_.get(); }
    void setCurrentLevel(int level) { level_.set(level); }

private:
    std::vector<int> listed_;
    MiniGameSetting setting_;
    std::map<int, MiniGameBean> records_;
    Saved<int> level_{"MiniGameData#CurrentLevel", 1};
};
