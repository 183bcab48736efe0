// What the sticker book knows: the catalogue's records, and the player's, whose names begin with `Usr`.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Sticker {

/// Rarities are plain numbers, as the files have them.
inline constexpr int kNormal = 0, kRare = 1, kSuperRare = 2;
inline constexpr int kRarities[] = {kNormal, kRare, kSuperRare};

/// The album's pages are numbered from 1 to this.
inline constexpr int kPageCount = 19;

/// The number that a child sees on a sticker. Ids start at 200.
constexpr int numberOf(int stickerId) {
    return stickerId - 199;
}

/// A kind of package.
struct Cardpackage {
    std::string resourceName;
    int rare = 0;
    int price = 0;   ///< The shop has prices of its own.
    int numbers = 0; ///< How many stickers it holds.
};

/// One sticker.
struct Stickers {
    std::string resourceName;
    int stickersId = 0;
    int rare = 0;
    int photoPaperId = 0;
};
using StickerList = std::vector<Stickers>;

/// A page of the album.
struct PhotoPaper {
    int name = 0; ///< The page number, from 1.
    int stickersNumbers = 0;
    std::string resourceName;
    std::vector<int> stickersIdIn;
    int photoPaperId = 0;
    std::map<int, engine::Point> position; ///< By sticker id, at twice the design scale.
    std::map<int, engine::Point> noCenter; ///< Where a sticker's number goes, in fractions of the sticker.
};

struct Usr {
    std::string usrname;
    int freeTimes = 0;
    std::int64_t dataTime = 0; ///< When the free package is due, in seconds since 1970.
    int cardpackagenums = 0;   ///< Unopened packages, as last counted.
    int usrstickersnums = 0;   ///< Different stickers ever found.
    bool foundnewid = false;   ///< A first sticker has been found.
};

/// The unopened packages of one rarity.
struct UsrCardpackage {
    int usrCardPackageId = 0;
    int rare = 0;
    int count = 0;
    bool isOpen = false;
    std::string resourceName;
};

/// A sticker that has been found.
struct UsrStickers {
    int usrStickersId = 0;
    int count = 0;         ///< Copies that are not stuck on a page.
    bool isNew = false;    ///< Until the grid has shown it.
    bool complete = false; ///< It is stuck on its page.
};

struct UsrPhotoPaper {
    bool isDo = false; ///< The page is full.
    std::string screeShotLocal;
    std::vector<int> restId; ///< The stickers that it still lacks.
    int usrPhotoPaperId = 0;
};

/// The record under a key, or null.
template <class Index>
auto* findIn(Index& index, const typename Index::key_type& key) {
    const auto found = index.find(key);
    return found != index.end() ? &found->second : nullptr;
}

} // namespace Sticker
