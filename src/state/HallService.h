// The player's place on the road. A main level is a pet room (1 to 4). Each has the sub levels 0 to 12 of the
// work-place map: even numbers are rooms, odd numbers mini-game stops. The hall level picks the hall's door.
#pragma once

#include "state/Saved.h"
#include "state/Singleton.h"

class HallService : public WQSingleton<HallService> {
public:
    /// The hall level of the coming visit; its door is one higher.
    int getCurrentLevel() const { return hallLevel_.get(); }
    void setCurrentLevel(int level) { hallLevel_.set(level); }
    /// The highest hall level reached.
    int getMaxLevel() const { return maxHallLevel_.get(); }
    void setMaxLevel(int level) { maxHallLevel_.set(level); }
    int getCoinsForUpgrade() const;

    int getCurrentMainLevel() const { return main_.current.get(); }
    void setCurrentMainLevel(int level) { main_.current.set(level); }
    int getMaxUnlockMainLevel() const { return main_.unlocked.get(); }
    void setMaxUnlockMainLevel(int level) { main_.unlocked.set(level); }
    /// A pet room was just unlocked, and its celebration is still due.
    bool getIsMaxUnlockMainLevelFirstFinished() const { return main_.justUnlocked.get(); }
    void setIsMaxUnlockMainLevelFirstFinished(bool due) { main_.justUnlocked.set(due); }

    // Sub levels are those of the current pet room.

    int getCurrentSubLevel() const { return sub().current.get(); }
    void setCurrentSubLevel(int level) { sub().current.set(level); }
    int getMaxUnlockSubLevel() const { return sub().unlocked.get(); }
    void setMaxUnlockSubLevel(int level) { sub().unlocked.set(level); }
    /// A sub level was just unlocked, and its walk or chest is still due.
    bool getIsMaxUnlockSubLevelFirstFinished() const;
    void setIsMaxUnlockSubLevelFirstFinished(bool due) { sub().justUnlocked.set(due); }

    // Where the road ends. These are not saved, and are 0 until the maps set them.

    int getMaxMainLevel() const { return maxMainLevel_; }
    void setMaxMainLevel(int level) { maxMainLevel_ = level; }
    int getMaxSubLevel() const { return maxSubLevel_; }
    void setMaxSubLevel(int level) { maxSubLevel_ = level; }

    // The current level was finished. If it is the newest one, the next is unlocked.

    void setCurrentMainLevelUp() { main_.levelUp(maxMainLevel_); }
    void setCurrentSubLevelUp() { sub().levelUp(maxSubLevel_); }

private:
    /// A row of levels that are unlocked one after another.
    struct Ladder {
        Saved<int> current;
        Saved<int> unlocked;
        Saved<bool> justUnlocked;

        void levelUp(int limit) const;
    };

    Ladder sub() const;

    Saved<int> hallLevel_{"CurrentHallLevel", 1};
    Saved<int> maxHallLevel_{"MaxHallLevel", 1};
    Ladder main_{Saved<int>{"CurrentMainLevel"}, Saved<int>{"MaxUnlockMainLevel"},
                 Saved<bool>{"MainLevelFirstFinished", true}};
    int maxMainLevel_ = 0;
    int maxSubLevel_ = 0;
};
