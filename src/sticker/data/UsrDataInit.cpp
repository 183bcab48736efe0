/*
 * Opens the player's four files, checks them against what the game needs, and turns their records
 * into maps for quick lookup. The constructor opens the files first, because the loading steps
 * read the entries that this leaves in each `UserFile`. After that the maps and the files are
 * separate: a field setter touches a file alone, while creating or removing a sticker touches
 * both. Records are matched by a number inside them, not by their key in the file.
 */
#include "sticker/data/UsrDataInit.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFolder.h"
#include "sticker/data/DataInit.h"

#include <algorithm>

using namespace engine;

namespace Sticker {
namespace {

using Entries = UserFile::Entries;

// A saved user record that lacks one of these is refused. `setUsrInfo` replaces existing fields
// and adds none, so a missing one could not be brought back later.
constexpr std::string_view kUserKeys[] = {"usrname",  "foundnewid",      "freeTimes",
                                          "dataTime", "cardpackagenums", "usrstickersnums"};

// Empty text, "0" and "false" are false, and other text, such as "1", is true.
bool isTrue(const Value& value) {
    const std::string text = value.asString();
    return !text.empty() && text != "0" && text != "false";
}

/// A number from a damaged file must still be safe to add to, and to count out.
int countOf(const Value& record, std::string_view key = "count") {
    // In memory -1 becomes 0 and 20000 becomes 9999; the file keeps its own number.
    constexpr int kMost = 9999;
    return std::clamp(record[key].asInt(), 0, kMost);
}

bool isCompleteUser(const Entries& user) {
    return std::ranges::all_of(kUserKeys, [&](std::string_view key) { return user.contains(key); }) &&
           user.at("usrname").asString() == kUserName;
}

// The first package of this rarity in key order decides, and the result is empty if there is none.
std::string pictureOf(const Value& packages, int rare) {
    for (const auto& [key, package] : packages.asDictionary())
        if (package["rare"].asInt() == rare)
            return package["resourceName"].asString();
    return {};
}

/// A file is missing only if its starting file is too.
bool isSaved(std::string_view file, std::string_view complaint) {
    const bool saved = saveFolder().exists(file);
    if (!saved)
        log::warning("{}", complaint);
    return saved;
}

} // namespace

UsrDataInit::UsrDataInit() {
    // This must run first: the four steps after it find no entries until the files are open.
    UsrDataCopy();
    UsrInit();
    UsrCardpackageInit();
    UsrStickersInit();
    UsrPhotoPaperInit();
}

std::int64_t UsrDataInit::getTime1() {
    return wallclock::now();
}

std::array<int, 6> UsrDataInit::GetTime() {
    const std::tm now = wallclock::localTime();
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 2 become 2024 and 3, for March.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

void UsrDataInit::UsrDataCopy() {
    userFile_.open(isCompleteUser);
    // There must be a record for each rarity, or the file is refused.
    packageFile_.open([this](const Entries& records) {
        return std::ranges::all_of(kRarities,
                                   [&](int rare) { return packageFile_.hasRecord(records, rare); });
    });
    // An empty collection passes too, since a player may own no stickers yet.
    stickerFile_.open([](const Entries&) { return true; });
    // The catalogue sets the rule here: a page in it without a record makes the file be refused.
    pageFile_.open([this](const Entries& records) {
        return std::ranges::all_of(DataInit::getDataInstance()->getAllPhotoPages(), [&](const auto& page) {
            return pageFile_.hasRecord(records, page.first);
        });
    });
}

void UsrDataInit::UsrInit() {
    if (!isSaved("usr.plist", " UsrInit write failed "))
        return;
    // This file's collection is itself the one user record, while the other three hold a
    // collection of records.
    const Value record(userFile_.entries());
    const Usr user{.usrname = record["usrname"].asString(),
                   .freeTimes = countOf(record, "freeTimes"),
                   .dataTime = record["dataTime"].asInt64(),
                   .cardpackagenums = countOf(record, "cardpackagenums"),
                   .usrstickersnums = countOf(record, "usrstickersnums"),
                   .foundnewid = isTrue(record["foundnewid"])};
    users_.emplace(user.usrname, user);
}

void UsrDataInit::UsrCardpackageInit() {
    if (!isSaved("usrcardpackage.plist", " UsrCardpackageInit write failed "))
        return;
    // A saved file may be damaged, so it does not get to say which picture is loaded.
    const Value starting = loadPropertyList("infoplist/usrcardpackage.plist").value_or(Value{});
    for (const auto& [key, record] : packageFile_.entries()) {
        const UsrCardpackage package{record["usrCardPackageId"].asInt(), record["rare"].asInt(),
                                     countOf(record), isTrue(record["isOpen"]),
                                     pictureOf(starting["usrcardpackage"], record["rare"].asInt())};
        // `emplace` keeps the first record of a rarity and ignores later ones, whereas `setField`
        // changes them all in the file.
        packages_.emplace(package.rare, package);
    }
}

void UsrDataInit::UsrStickersInit() {
    if (!isSaved("usrstickers.plist", "UsrStickersInit write failed "))
        return;
    for (const auto& [key, record] : stickerFile_.entries()) {
        const UsrStickers sticker{record["usrStickersId"].asInt(), countOf(record), record["isNew"].asBool(),
                                  record["complete"].asBool()};
        // The catalogue is asked before the record enters the map, so code that walks `stickers_`
        // can count on a catalogue entry for each sticker loaded here.
        if (DataInit::getDataInstance()->getCurrentStickersById(sticker.usrStickersId))
            stickers_.emplace(sticker.usrStickersId, sticker);
    }
}

void UsrDataInit::UsrPhotoPaperInit() {
    if (!isSaved("usrphotopaper.plist", " UsrPhotoPaperInit write failed "))
        return;
    for (const auto& [key, record] : pageFile_.entries()) {
        UsrPhotoPaper page{.isDo = record["isDo"].asBool(),
                           .screeShotLocal = record["screeShotLocal"].asString(),
                           .usrPhotoPaperId = record["usrPhotoPaperId"].asInt()};
        for (const Value& id : record["restId"].asArray())
            page.restId.push_back(id.asInt());
        if (DataInit::getDataInstance()->getCurrentPhotoPageById(page.usrPhotoPaperId))
            pages_.emplace(page.usrPhotoPaperId, page);
    }
}

void UsrDataInit::setUsrInfo(const Value& value, std::string_view key) {
    userFile_.change([&](Entries& user) {
        if (Value* field = findIn(user, std::string(key)))
            *field = value;
    });
}

void UsrDataInit::setCreatUsrStickersListById(int id) {
    // One call both tests and adds. If the sticker is already in memory, its count stays as it was
    // and the file is not touched.
    if (!stickers_.emplace(id, UsrStickers{.usrStickersId = id, .count = 1}).second)
        return;
    const Value record(Entries{
        {"complete", asText(0)}, {"isNew", asText(0)}, {"count", asText(1)}, {"usrStickersId", asText(id)}});
    stickerFile_.change([&](Entries& records) {
        // After a removal, the count may be the number of a record that is still there.
        std::size_t number = records.size();
        // `emplace` does not overwrite, so the loop runs until a key is free. With usrstickers_0
        // and usrstickers_2 left, the size is 2, that key is taken, and the new record becomes
        // usrstickers_3.
        while (!records.emplace(fmt::format("usrstickers_{}", number), record).second)
            ++number;
    });
}

void UsrDataInit::removeUsrStickersForKey(int id) {
    stickers_.erase(id);
    // The count compared is the one in the file. To drop the record there, the caller first writes
    // -1 with `setUsrStickersInfo`; otherwise the sticker leaves memory but is loaded again at the
    // next start.
    stickerFile_.change([id](Entries& records) {
        std::erase_if(records, [id](const auto& entry) {
            return entry.second["usrStickersId"].asInt() == id && entry.second["count"].asInt() == -1;
        });
    });
}

} // namespace Sticker
