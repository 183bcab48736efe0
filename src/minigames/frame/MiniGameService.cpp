/*
 * Reads the level table on first use and maps levels beyond its end back into it.
 */
#include "minigames/frame/MiniGameService.h"

#include "minigames/frame/CSV.h"

const std::vector<MiniGameLevelData>& MiniGameService::getMiniLevelInfo() {
    if (levels_.empty())
        for (auto& row : MiniGame::CSV("GameData/MiniLevelInfo.csv").parser())
            levels_.push_back({row["level"].asInt(), row["gameId"].asInt(), row["target"].asInt()});
    return levels_;
}

MiniGameLevelData MiniGameService::findLevel(int level) {
    const int count = static_cast<int>(getMiniLevelInfo().size());
    // With 10 rows, level 12 becomes 12 % 5 + 5 = 7. The size call above has already filled
    // levels_, which the search reads directly.
    if (const int half = count / 2; level > count && half > 0)
        level = level % half + half;
    const auto found = std::ranges::find(levels_, level, &MiniGameLevelData::level);
    return found != levels_.end() ? *found : MiniGameLevelData{};
}

int MiniGameService::getLastLevel(int level) {
    const int count = static_cast<int>(getMiniLevelInfo().size());
    // May take several rounds: with 10 rows, 27 gives 12, and 12 gives 7.
    while (count > 0 && level > count)
        level = level % count + count / 2;
    return level;
}
