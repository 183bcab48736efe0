/*
 * Draws the stickers of a package one by one: a roll picks the rarity, the rarity's cycle decides
 * between owned stickers and the whole catalogue, and the pick goes to the delegate. The draw
 * counters stay in the buckets from one package to the next until the date changes. Data source
 * and delegate must be set before the first draw.
 */
#include "sticker/data/STKDrawCardService.h"

#include "engine/core/Random.h"
#include "engine/io/Store.h"
#include "sticker/data/UsrDataInit.h"

#include <fmt/core.h>
#include <span>

using namespace engine;

namespace Sticker {
namespace {

constexpr float kSuperRareChance = 0.05f;
constexpr float kRareChance = 0.3f;
/// The first repeat chances of a cycle keep their places.
constexpr int kFixedChances = 3;
// Ends the search when every candidate is already in the package; the last pick then stands as a
// duplicate.
constexpr int kMostPicks = 1000;
constexpr std::string_view kLastDayKey = "DrawCardLastDay";

/// One that is not among `drawn`, if it can be found.
const Stickers& pickFrom(const StickerList& candidates, const StickerList& drawn) {
    for (int picks = 1;; ++picks) {
        const Stickers& pick = candidates[rng::next31() % candidates.size()];
        if (picks == kMostPicks || !STKDrawCardService::stickerIsExist(pick, drawn))
            return pick;
    }
}

} // namespace

StickerList STKDrawCardService::drawCard(int n) {
    if (checkIsNewDay())
        for (Bucket& bucket : buckets_)
            bucket.draws = 0;

    StickerList drawn;
    for (int i = 0; i < n; ++i) {
        const StickerList source = candidates(chooseBucket());
        if (source.empty())
            break;
        drawn.push_back(pickFrom(source, drawn));
        // Told at once, so that with StickersService as delegate the next draw already finds this
        // sticker among the owned.
        delegate_->getNewSticker(drawn.back());
    }
    return drawn;
}

bool STKDrawCardService::checkIsNewDay() {
    const auto now = UsrDataInit::GetTime();
    const std::string today = fmt::format("{}_{}_{}", now[0], now[1], now[2]);
    if (store().getString(kLastDayKey) == today)
        return false;
    store().setString(kLastDayKey, today);
    return true;
}

bool STKDrawCardService::stickerIsExist(const Stickers& sticker, const StickerList& drawn) {
    return std::ranges::find(drawn, sticker.stickersId, &Stickers::stickersId) != drawn.end();
}

STKDrawCardService::Bucket& STKDrawCardService::chooseBucket() {
    const float roll = rng::fraction31();
    // A roll of 0.02 is super rare, 0.2 is rare (below 0.05 + 0.3) and 0.5 is normal.
    return buckets_[roll < kSuperRareChance ? 0 : roll < kSuperRareChance + kRareChance ? 1 : 2];
}

void STKDrawCardService::Bucket::shuffleIfCycleStarts() {
    if (draws % repeatChances.size() != 0)
        return;
    // For super rares only 0.1 and 0.5 trade places, and the three zeros still open the cycle.
    const auto rest = std::span(repeatChances).subspan(kFixedChances);
    for (std::size_t k = 1; k < rest.size(); ++k)
        std::swap(rest[k], rest[rng::next31() % (k + 1)]);
}

StickerList STKDrawCardService::candidates(Bucket& bucket) {
    // Must come before nextRepeatChance(), which advances the counter that marks the start of a
    // cycle.
    bucket.shuffleIfCycleStarts();
    const bool repeats = rng::fraction31() <= bucket.nextRepeatChance();
    StickerList owned = dataSource_->getOwnedStickersOfRare(bucket.rare);
    // A rare repeat needs six owned rares. Otherwise the whole rarity is open, which can still
    // turn up an owned one.
    return repeats && owned.size() >= bucket.ownedBeforeRepeats ? owned : nearestCatalogue(bucket.rare);
}

StickerList STKDrawCardService::nearestCatalogue(int rare) {
    // Rarity 1 tries 1, 0, 2, -1 and 3, so at equal distance the lower number wins.
    for (const int step : {0, -1, 1, -2, 2})
        if (StickerList all = dataSource_->getAllStickersOfRare(rare + step); !all.empty())
            return all;
    return {};
}

} // namespace Sticker
