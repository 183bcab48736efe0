/*
 * Fills the catalogue from a table and answers questions about it. initGame starts from the fixed
 * games, lets each row overwrite its game's record and lists the visible ones in order. Until it
 * has run, every id is unknown and the list is empty.
 */
#include "minigames/frame/MiniGameData.h"

#include "engine/core/Log.h"
#include "minigames/frame/CSV.h"
#include "state/CoinService.h"

#include <algorithm>

namespace {

// Gives each game its id, key and track name; the rest keeps the defaults of MiniGameBean, so a
// game without a row stays invisible.
constexpr MiniGameBean kGames[] = {
    {1, "GAME_ONE_HIGHSCORE", "find_diff"},      {2, "GAME_TWO_HIGHSCORE", "turn_cards"},
    {3, "GAME_THREE_HIGHSCORE", "sort"},         {4, "GAME_FOUR_HIGHSCORE", "playing_hamster"},
    {5, "GAME_FIVE_HIGHSCORE", "jump"},          {6, "GAME_SIX_HIGHSCORE", "birds"},
    {7, "GAME_FISHING_HIGHSCORE", "fishing"},    {8, "GAME_HITBRICK_HIGHSCORE", "brick"},
    {9, "GAME_2048_HIGHSCORE", "2048"},          {10, "GAME_PIANOTILES_HIGHSCORE", "black_white"},
    {11, "GAME_JUMPLADDER_HIGHSCORE", "stairs"}, {12, "GAME_PARKOUR_HIGHSCORE", "parkour"},
};

/// Of two columns for one field, the later wins.
constexpr std::pair<std::string_view, int MiniGameBean::*> kColumns[] = {
    {"needLevel", &MiniGameBean::needLevel},
    {"maxDiamond", &MiniGameBean::maxDiamond},
    {"maxBonus", &MiniGameBean::maxDiamond},
    {"maxGold", &MiniGameBean::maxGold},
    {"targetScore", &MiniGameBean::targetScore},
    {"firstRewardBonus", &MiniGameBean::firstRewardMoney},
    {"firstExBonus", &MiniGameBean::firstRewardMoney},
    {"firstRewardTarget", &MiniGameBean::firstTargetScore},
    {"maxScore", &MiniGameBean::maxScore},
};

void readRow(MiniGame::ValueMap& row, MiniGameBean& record) {
    // Holds for a row without a targetScore column; other columns missing from kColumns' list
    // leave the record's default alone.
    record.targetScore = 10;
    for (const auto& [column, field] : kColumns)
        if (const auto cell = row.find(column); cell != row.end())
            record.*field = cell->second.asInt();
    record.visible = row["visible"].asInt() == 1;
    // A multiplier below 1 is dropped, since it would make the day's bonus shrink the pay.
    if (const float multiplier = row["dayFirstRewardDivided"].asFloat(); multiplier >= 1)
        record.dayFirstRewardDivided = multiplier;
}

} // namespace

void MiniGameData::initGame(const std::string& file, MiniGameSetting setting) {
    initGame(MiniGame::CSV(file).parser(), setting);
}

// Can be called again: the list and the records start afresh, so nothing of an earlier table
// remains. Both are reset before the columns are checked, so a rejected table leaves an empty
// list, but records that still answer with their defaults.
void MiniGameData::initGame(std::vector<MiniGame::ValueMap> rows, MiniGameSetting setting) {
    setting_ = setting;
    listed_.clear();
    for (const auto& game : kGames)
        records_[game.id] = game;
    if (!std::ranges::all_of(rows,
                             [](const auto& row) { return row.contains("gameId") && row.contains("order"); }))
        return engine::log::error("no mini game is listed: the table needs the columns gameId and order");

    // Stable, so rows with the same order number stay as the table has them.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.at("order").asInt(); });
    for (auto& row : rows) {
        const auto record = records_.find(row["gameId"].asInt());
        // Rows for ids outside kGames are passed over. An id with two visible rows is listed
        // twice, and the row sorted later overwrites the shared record.
        if (record == records_.end())
            continue;
        readRow(row, record->second);
        if (record->second.visible)
            listed_.push_back(record->first);
    }
}

// Returns a copy, which a later initGame doesn't change. Its key and track name view string
// literals, so they stay valid.
MiniGameBean MiniGameData::getMiniGameByID(int id) const {
    const auto record = records_.find(id);
    return record != records_.end() ? record->second : MiniGameBean{};
}

Saved<int> MiniGameData::money() const {
    // Diamonds use the balance under CoinService's key, while gold has a separate key.
    return Saved<int>(isCalculationType(CalculationType::Diamond) ? CoinService::kDiamondsKey
                                                                  : "PROJECT_GAME_GOLD");
}
