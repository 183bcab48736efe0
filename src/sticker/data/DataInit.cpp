/*
 * Fills the sticker catalogue from three property lists while the singleton is being constructed.
 * Each loader takes its records from readRecords, which has already dropped incomplete ones, turns
 * them into plain structs and files them in a map. Nothing changes the maps afterwards, so the
 * pointers that lookups give out stay valid.
 */
#include "sticker/data/DataInit.h"

#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

#include <cstdio>

using namespace engine;

namespace Sticker {
namespace {

/// A file's collection has the file's name.
std::vector<Value> readRecords(std::string_view name, std::initializer_list<std::string_view> required) {
    const std::string file = fmt::format("infoplist/{}.plist", name);
    // A file that fails to load becomes an empty Value, so the loop runs over nothing and that
    // part of the catalogue stays empty.
    const Value root = loadPropertyList(file).value_or(Value{});
    std::vector<Value> records;
    for (const auto& entry : root[name].asDictionary()) {
        if (std::ranges::all_of(required, [&](std::string_view key) { return entry.second.contains(key); }))
            records.push_back(entry.second);
        else
            log::error("{}: the record {} is incomplete", file, entry.first);
    }
    return records;
}

/// From "{x,y}".
Point toPoint(const Value& text) {
    Point point;
    // A space in the format matches any run of white space, even none, so {12,34} and { 12 , 34 }
    // both work. Unless both numbers are read, the result is a default Point, not a half-filled
    // one.
    return std::sscanf(text.asString().c_str(), " { %f , %f }", &point.x, &point.y) == 2 ? point : Point{};
}

} // namespace

DataInit::DataInit() {
    CardpackageInit();
    PhotoPaperInit();
    StickersInit();
}

void DataInit::CardpackageInit() {
    for (const Value& record : readRecords("cardpackage", {"resourceName"})) {
        const Cardpackage package{record["resourceName"].asString(), record["rare"].asInt(),
                                  record["price"].asInt(), record["numbers"].asInt()};
        // emplace keeps what is there, so of two packages with the same rarity the first one read
        // counts.
        packages_.emplace(package.rare, package);
    }
}

void DataInit::PhotoPaperInit() {
    for (const Value& record :
         readRecords("photopaper", {"resourceName", "stickersIdIn", "stickerposition"})) {
        PhotoPaper page{.name = record["name"].asInt(),
                        .stickersNumbers = record["stickersNumbers"].asInt(),
                        .resourceName = record["resourceName"].asString(),
                        .photoPaperId = record["photoPaperId"].asInt()};
        for (const Value& id : record["stickersIdIn"].asArray())
            page.stickersIdIn.push_back(id.asInt());
        for (const auto& [key, place] : record["stickerposition"].asDictionary()) {
            // Keyed by the sticker id inside the entry, not by the entry's own key in the file.
            page.position.emplace(place["stickersid"].asInt(), toPoint(place["position"]));
            page.noCenter.emplace(place["stickersid"].asInt(), toPoint(place["noCenter"]));
        }
        pagesById_.emplace(page.photoPaperId, page);
        pagesByNumber_.emplace(page.name, page);
    }
}

void DataInit::StickersInit() {
    for (const Value& record : readRecords("stickers", {"resourceName"})) {
        const Stickers sticker{record["resourceName"].asString(), record["stickersId"].asInt(),
                               record["rare"].asInt(), record["photoPaperId"].asInt()};
        stickers_.emplace(sticker.stickersId, sticker);
    }
}

} // namespace Sticker
