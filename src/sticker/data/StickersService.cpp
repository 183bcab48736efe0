/*
 * Answers questions about the sticker book from the catalogue and the player's records, and writes
 * changes back field by field. A setter typically looks the record up, changes it in memory and
 * passes the new value to UsrDataInit under the field's name. The constructor makes this object
 * both source and receiver of card draws, so a drawn sticker comes back through getNewSticker into
 * setSaveUsrStickersById. CoinService keeps the coins and diamonds, and the cost mode picks
 * between them.
 */
#include "sticker/data/StickersService.h"

#include "engine/core/Log.h"
#include "state/CoinService.h"
#include "state/Saved.h"

using namespace engine;

namespace Sticker {
namespace {

const Saved<int> kCostMode{"StickersCostMode"};
/// With this much more than a full wait left, the clock must have been set back.
constexpr int kClockSlackSeconds = 100;

} // namespace

StickersService::StickersService() {
    auto* draw = STKSingleton<STKDrawCardService>::instance();
    draw->setDataSource(this);
    draw->setDelegate(this);
}

int StickersService::getPhotoPaperIdByStickersId(int id) const {
    const Stickers* sticker = getStickersById(id);
    return sticker ? sticker->photoPaperId : 0;
}

StickerList StickersService::getAllStickersOfRare(int rare) {
    StickerList list;
    for (const auto& [id, sticker] : getAllStickers())
        if (sticker.rare == rare)
            list.push_back(sticker);
    return list;
}

StickerList StickersService::getOwnedStickersOfRare(int rare) {
    StickerList list = getAllStickersOfRare(rare);
    // Owned means that a record exists, whatever its count, so a sticker whose last copy is on a
    // page still qualifies.
    std::erase_if(list, [this](const Stickers& sticker) { return !getUsrStickersById(sticker.stickersId); });
    return list;
}

// The user record.

Usr& StickersService::user() {
    Usr* admin = saved().getUsrInfoByUsrName(kUserName);
    return admin ? *admin : engine::service<Usr>();
}

void StickersService::setFoundNewId(bool found) {
    // The assignment inside asText changes the record in memory and yields the value to save, a
    // form that recurs below.
    saved().setUsrInfo(asText(user().foundnewid = found), "foundnewid");
}

void StickersService::setFreeTimes(int n) {
    saved().setUsrInfo(asText(user().freeTimes += n), "freeTimes");
}

void StickersService::setUsrStickesNums(int n) {
    saved().setUsrInfo(asText(user().usrstickersnums += n), "usrstickersnums");
}

void StickersService::setDataTime(std::int64_t time) {
    saved().setUsrInfo(asText(user().dataTime = time), "dataTime");
}

int StickersService::getUsrCardPackageNumsByName(const std::string& name) const {
    const Usr* named = getUsrInfoByUsrName(name);
    return named ? named->cardpackagenums : 0;
}

// Unopened packages.

void StickersService::setUsrCardpackageCountByRare(int rare, int delta) {
    UsrCardpackage* package = saved().getUsrCardpackageInfoByRare(rare);
    // With one package left, -1 leaves 0, while -2 is refused as a whole and only logged.
    if (package && package->count + delta >= 0)
        saved().setUsrCardpackageInfo(rare, asText(package->count += delta), "count");
    else
        log::info("do not have enough UsrCardpackage");
}

int StickersService::getUsrCardpackageAllNums() {
    int total = 0;
    for (const int rare : kRarities)
        if (const UsrCardpackage* package = getUsrCardpackageByRare(rare))
            total += package->count;
    // getUsrCardPackageNumsByName reads this stored total, so its answer is as old as the last
    // count made here.
    saved().setUsrInfo(asText(user().cardpackagenums = total), "cardpackagenums");
    return total;
}

// Stickers found.

void StickersService::setSaveUsrStickersById(int id) {
    // A sticker found before only gains a copy; the tally of different stickers and the new mark
    // are left alone.
    if (getUsrStickersById(id)) {
        setUsrStickersCountById(id, 1);
        return;
    }
    // The record must exist first, because setUsrStickersIsNewById ignores an id without one.
    saved().setCreatUsrStickersListById(id);
    setUsrStickesNums(1);
    setFoundNewId(true);
    setUsrStickersIsNewById(id, true);
}

void StickersService::setUsrStickersIsNewById(int id, bool isNew) {
    if (UsrStickers* sticker = saved().getUsrStickersInfoById(id))
        saved().setUsrStickersInfo(id, asText(sticker->isNew = isNew), "isNew");
}

void StickersService::setUsrStickersIsCompleteById(int id) {
    if (UsrStickers* sticker = saved().getUsrStickersInfoById(id))
        saved().setUsrStickersInfo(id, asText(sticker->complete = true), "complete");
}

void StickersService::setUsrStickersCountById(int id, int delta) {
    UsrStickers* sticker = saved().getUsrStickersInfoById(id);
    if (sticker && sticker->count + delta >= 0)
        saved().setUsrStickersInfo(id, asText(sticker->count += delta), "count");
    else
        log::info(" Usr do not have enough Stickers");
}

bool StickersService::newIdisdisapear() const {
    return std::ranges::any_of(
        getAllUsrStickers(), [](const auto& entry) { return entry.second.isNew && !entry.second.complete; });
}

int StickersService::getUsrStickersNums() const {
    // Leaves out stickers whose last copy was stuck, unlike getUsrStickersType, which gives the
    // tally of first finds.
    return std::ranges::count_if(getAllUsrStickers(),
                                 [](const auto& entry) { return entry.second.count != 0; });
}

// Album pages.

void StickersService::setUsrPhotoPaperIsDoById(int id) {
    if (UsrPhotoPaper* page = saved().getUsrPhotoPaperInfoById(id))
        saved().setUsrPhotoPaperInfo(id, asText(page->isDo = true), "isDo");
}

void StickersService::setUsrPhotoPaperRestIdById(int id, int stickerId) {
    UsrPhotoPaper* page = saved().getUsrPhotoPaperInfoById(id);
    if (!page)
        return;
    std::erase(page->restId, stickerId);
    Value::Array rest;
    for (const int lacking : page->restId)
        rest.push_back(asText(lacking));
    saved().setUsrPhotoPaperInfo(id, Value(std::move(rest)), "restId");
}

void StickersService::setUsrPhotoPaperScreeShotLocalById(int id, const std::string& path) {
    if (UsrPhotoPaper* page = saved().getUsrPhotoPaperInfoById(id))
        saved().setUsrPhotoPaperInfo(id, Value(page->screeShotLocal = path), "screeShotLocal");
}

// Marks the sticker complete first, since the loop below goes by that mark. With 201 and 205 on
// the list and 201 stuck earlier, sticking 205 removes both, and none_of is true for the empty
// list, so the page is done. The loop runs over a copy because setUsrPhotoPaperRestIdById erases
// from the list itself.
void StickersService::stickOnPage(int pageId, int stickerId) {
    setUsrStickersIsCompleteById(stickerId);
    setUsrStickersCountById(stickerId, -1);
    const UsrPhotoPaper* page = getUsrPhotoPaperById(pageId);
    if (!page)
        return;
    // Every stuck sticker goes off the list, so a page can be finished even after its file had to start over.
    for (const int id : std::vector(page->restId))
        if (const UsrStickers* sticker = getUsrStickersById(id); sticker && sticker->complete)
            setUsrPhotoPaperRestIdById(pageId, id);
    // An id that the catalogue lacks stays on the list, but nobody could ever stick it.
    if (std::ranges::none_of(page->restId, [this](int id) { return getStickersById(id); }))
        setUsrPhotoPaperIsDoById(pageId);
}

// The timer and the currency.

std::int64_t StickersService::timePdd() {
    const std::int64_t left = user().dataTime - UsrDataInit::getTime1();
    // If the clock goes back an hour just after a wait began, 25200 seconds are left, more than
    // 21700, and the due time is moved to 21600 from now. This call still returns 25200. Zero or
    // less means that the package is due.
    if (left > kFreePackageSeconds + kClockSlackSeconds)
        setTime(kFreePackageSeconds);
    return left;
}

void StickersService::setCostMode(COSTMODE mode) {
    kCostMode.set(static_cast<int>(mode));
}

COSTMODE StickersService::getCostMode() const {
    // Any stored number but that of Coins counts as Diamonds, and so does a fresh save, whose
    // fallback is 0.
    return kCostMode.get() == static_cast<int>(COSTMODE::Coins) ? COSTMODE::Coins : COSTMODE::Diamonds;
}

int StickersService::getGemNums() const {
    const CoinService* wallet = CoinService::instance();
    return getCostMode() == COSTMODE::Coins ? wallet->getRemainCoins() : wallet->getRemainDiamonds();
}

void StickersService::setGemNums(int delta) {
    // The mode is read afresh at each call, so it must not change between checking getGemNums and
    // spending here, or the other currency pays.
    if (getCostMode() == COSTMODE::Coins)
        CoinService::instance()->addCoins(delta);
    else
        CoinService::instance()->addDiamonds(delta);
}

} // namespace Sticker
