/*
 * Builds the item lists from constant tables and keeps the play count, the pending rating prompt
 * and the used tools in saved values. Each list is made anew for its caller, so changing one does
 * not touch the catalogue. The count and the prompt are linked by a flag: a finished play may set
 * it, and `takeRatingDue` reads and clears it later.
 */
#include "state/GameService.h"

#include "state/Saved.h"

#include <algorithm>
#include <fmt/core.h>
#include <iterator>
#include <limits>
#include <span>

namespace {

constexpr int kPlaysBetweenRatings = 4;

const Saved<int> kPlayCount{"play_game_nick_num"};
const Saved<bool> kRatingDue{"rating_layer_on_show"};

Saved<bool> usedTool(int tool) {
    return Saved<bool>::numbered("usedToolThroteVt", tool);
}

/// The pictures of a group's items are these stems followed by the item's number, from 1.
struct Group {
    std::string_view pictureStem;
    std::string_view iconStem;
    int count;
};

// The rows follow `Care::Type`, whose value picks the row. The number is simply put after the
// stem, so the last group's first picture is "yl_xzt_yl_yl_1a1.png".
constexpr Group kCareGroups[] = {
    {"yl_xzt_np_np_", "yl_sl_sl_np_", 12},
    {"yl_xzt_wj_wj_", "yl_sl_wj_wj_", 12},
    {"yl_xzt_bg_bg_", "yl_sl_bg_bg_", 12},
    {"yl_xzt_yl_yl_1a", "yl_sl_yl_yl_", 12},
};

// The rows follow `Decoration::Type` in the same way.
constexpr Group kDecorationGroups[] = {
    {"hz_xzt_yf_yf_", "hz_sl_yf_yf_", 18},
    {"hz_xzt_wj_wj_", "hz_sl_wj_wj_", 18},
    {"hz_xzt_mz_mz_", "hz_sl_mz_mz_", 18},
    {"hz_xzt_yj_yj_", "hz_sl_yj_yj_", 18},
};

using enum GarbageInfo::GarbageType;

// A picture may appear at several places, so it does not identify a find. The names are literals,
// so the views in copied entries stay valid.
constexpr GarbageInfo kHiddenFinds[] = {
    {Dust, "clean/clean_hc_1.png", {0.365, 0.489}},
    {Dust, "clean/clean_hc_1.png", {0.573, 0.45}},
    {Dust, "clean/clean_hc_2.png", {0.524, 0.221}},
    {Dust, "clean/clean_hc_3.png", {0.727, 0.095}},
    {Dust, "clean/clean_hc_4.png", {0.204, 0.105}},
    {Smudge, "clean/clean_zmhc_1.png", {0.633, 0.639}},
    {Smudge, "clean/clean_zmhc_1.png", {0.734, 0.545}},
    {Smudge, "clean/clean_zmhc_2.png", {0.831, 0.639}},
    {Smudge, "clean/clean_zmhc_2.png", {0.371, 0.374}},
    {Smudge, "clean/clean_zmhc_3.png", {0.224, 0.397}},
    {Smudge, "clean/clean_zmhc_4.png", {0.559, 0.702}},
    {HighLitter, "clean/clean_zw_1.png", {0.727, 0.622}},
    {HighLitter, "clean/clean_zw_4.png", {0.639, 0.305}},
    {HighLitter, "clean/clean_zw_7.png", {0.422, 0.467}},
    {HighLitter, "clean/clean_zw_8.png", {0.82, 0.11}},
    {HighLitter, "clean/clean_zw_9.png", {0.826, 0.57}},
    {LowLitter, "clean/clean_zw_2.png", {0.163, 0.464}},
    {LowLitter, "clean/clean_zw_3.png", {0.258, 0.367}},
    {LowLitter, "clean/clean_zw_5.png", {0.501, 0.364}},
    {LowLitter, "clean/clean_zw_6.png", {0.611, 0.431}},
    {LowLitter, "clean/clean_zw_10.png", {0.525, 0.06}},
    {LowLitter, "clean/clean_zw_11.png", {0.675, 0.043}},
    {LowLitter, "clean/clean_zw_12.png", {0.291, 0.047}},
    {Puddle, "clean/clean_sz_1.png", {0.695, 0.177}},
    {Puddle, "clean/clean_sz_2.png", {0.397, 0.142}},
    {Germ, "clean/clean_xj_1.png", {0.43, 0.4}},
};

// Serves both record types, since each has a nested `Type` and can be filled with braces: first
// the shared base, then the type.
template <class Item>
std::vector<Item> itemsOf(std::span<const Group> groups, typename Item::Type type) {
    // A negative value becomes a huge one here, so the single test below catches both ends and
    // answers an empty list.
    const auto row = static_cast<std::size_t>(type);
    if (row >= groups.size())
        return {};
    const Group& group = groups[row];
    std::vector<Item> items;
    for (int index = 0; index < group.count; ++index) {
        const auto named = [index](std::string_view stem) {
            // Files count from 1 and indexes from 0: index 0 of the first care group gives the
            // icon "yl_sl_sl_np_1.png".
            return fmt::format("{}{}.png", stem, index + 1);
        };
        // The icon comes before the picture, as in `CatalogueItem`, although `Group` lists its
        // stems the other way round.
        items.push_back({{index, named(group.iconStem), named(group.pictureStem)}, type});
    }
    return items;
}

} // namespace

void GameService::addPlayGameNick() {
    // Held one below the largest int before 1 is added, so the count stops there instead of
    // overflowing. That number leaves 3 when divided by 4, so a full count makes no further prompt
    // due.
    const int plays = std::min(kPlayCount.get(), std::numeric_limits<int>::max() - 1) + 1;
    kPlayCount.set(plays);
    // The flag is only ever set here. If nobody asks between plays 4 and 8, the two make one
    // prompt.
    if (plays % kPlaysBetweenRatings == 0)
        kRatingDue.set(true);
}

bool GameService::takeRatingDue() {
    if (!kRatingDue.get())
        return false;
    kRatingDue.set(false);
    return true;
}

bool GameService::isOneUsedToolThroteVt(int tool) const {
    return usedTool(tool).get();
}

void GameService::setOneUsedToolThroteVt(int tool, bool used) {
    usedTool(tool).set(used);
}

std::vector<Care> GameService::getCaresOfType(Care::Type type) const {
    return itemsOf<Care>(kCareGroups, type);
}

std::vector<Decoration> GameService::getDecorationsOfType(Decoration::Type type) const {
    return itemsOf<Decoration>(kDecorationGroups, type);
}

std::vector<GarbageInfo> GameService::getGarbagesOfType(GarbageInfo::GarbageType type) const {
    std::vector<GarbageInfo> finds;
    // The finds keep the order of the table, and a type without entries gives an empty list.
    std::copy_if(std::begin(kHiddenFinds), std::end(kHiddenFinds), std::back_inserter(finds),
                 [type](const GarbageInfo& find) { return find.type == type; });
    return finds;
}
