// The records of the item catalogues, which `GameService` serves.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

/// What care items and dress-up items have in common.
struct CatalogueItem {
    int index = 0; ///< Within its group, from 0.
    std::string barIcon;
    std::string itemPicture;
};

/// An item of the feeding and toy room.
struct Care : CatalogueItem {
    enum class Type { Feeder, Toy, Biscuit, Cradle };
    Type type{};
};

/// An item of the dress-up room.
struct Decoration : CatalogueItem {
    enum class Type { Clothes, Scarf, Hat, Accessory };
    Type type{};
};

/// Something hidden, to be found with the magnifier.
struct GarbageInfo {
    enum class GarbageType { Dust, Smudge, HighLitter, LowLitter, Puddle, Germ };
    GarbageType type{};
    std::string_view picture;
    engine::Point position; ///< As fractions of the node that it is put on.
};
