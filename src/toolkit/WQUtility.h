// Small conversions: colours, texts, file extensions, versions and scales.
#pragma once

#include "toolkit/WQLanguages.h"
#include "toolkit/WQUtilities.h"

namespace WQSupports {

struct WQUtility {
    /// From and to 0xRRGGBB.
    static engine::Color intToccc3(unsigned rgb) { return engine::Color::hex(rgb); }
    static unsigned ccc3ToInt(engine::Color color) { return color.r << 16 | color.g << 8 | color.b; }

    static engine::Sprite* mergeSprites(std::string_view first,
                                        std::initializer_list<std::string_view> others) {
        return WQUtilities::mergeSprites(first, others);
    }
    static std::string localizedString(std::string_view key) {
        return WQLanguages::curLanguages()->valueForString(key);
    }

    /// In lower case, with its dot. Empty if the file's name has none.
    static std::string fileExtention(std::string_view path);
    /// The first difference, a - b, between the first three numbers of two versions.
    static int compareVerstionString(std::string_view a, std::string_view b);
    /// Shrinks `from` until it covers `to` if it is larger both ways, and otherwise fits it inside.
    static float scaleFit(engine::Size from, engine::Size to);
};

} // namespace WQSupports
