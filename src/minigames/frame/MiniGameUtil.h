// The games' picture folders, and the values that the rest of the game hands to them.
#pragma once

#include "state/Saved.h"
#include "toolkit/LayoutUtilities.h"

// Gives access to four saved values and builds the picture paths of the games. Each getter and
// setter pair works on one shared Saved object, and each path function only picks the folder for
// the private `path`.
struct MiniGameUtil : LayoutUtilities {
    static int getTotalCoins() { return totalCoins.get(); }
    static void setTotalCoins(int coins) { totalCoins.set(coins); }
    static bool getWillShowCoins() { return willShowCoins.get(); }
    static void setWillShowCoins(bool shows) { willShowCoins.set(shows); }
    static float getCoinsConvertValue() { return coinsConvertValue.get(); }
    static void setCoinsConvertValue(float value) { coinsConvertValue.set(value); }
    static int getLotteryTimes() { return lotteryTimes.get(); }
    static void setLotteryTimes(int times) { lotteryTimes.set(times); }

    // These take a name relative to the game's folder: getJumpPath("a.png") gives
    // "MiniGames/Jump/a.png".
    static std::string getUICommonPath(std::string_view name) { return path("UICommon", name); }
    static std::string getFindDiffPath(std::string_view name) { return path("FindDifferences", name); }
    static std::string getSortingPath(std::string_view name) { return path("Sorting", name); }
    static std::string getJumpPath(std::string_view name) { return path("Jump", name); }
    static std::string getBirdFlyPath(std::string_view name) { return path("BirdFly", name); }
    static std::string getBreakOutPath(std::string_view name) { return path("BreakOut", name); }
    static std::string getFishingPath(std::string_view name) { return path("Fishing", name); }
    static std::string getGetThingPath(std::string_view name) { return path("GetThing", name); }
    static std::string getCardMemoryPath(std::string_view name) { return path("CardMemory", name); }
    static std::string getWhackBooPath(std::string_view name) { return path("WhackBoo", name); }
    static std::string getGetJumpLadderPath(std::string_view name) { return path("JumpLadder", name); }
    static std::string getParkourPath(std::string_view name) { return path("Parkour", name); }

private:
    // Starts from a string and appends, since string views cannot be joined with +. The name is
    // not checked, so an empty one gives the folder with its closing slash.
    static std::string path(std::string_view folder, std::string_view name) {
        return std::string("MiniGames/").append(folder).append("/").append(name);
    }

    // The keys identify the stored values, so renaming one would cut it off from what was saved
    // under the old name. Being inline, each object exists once for all the sources that include
    // this header.
    static inline const Saved<int> totalCoins{"MY_COINS"};
    static inline const Saved<bool> willShowCoins{"WillShowCoins"};
    // Falls back to 1 while nothing is stored, so that multiplying by it changes nothing.
    static inline const Saved<float> coinsConvertValue{"CoinsConvertValue", 1};
    static inline const Saved<int> lotteryTimes{"F_LOTTERY_TIMES"};
};
