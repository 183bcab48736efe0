// What the package takes from others: the fonts, the icon set, and their licences.
#pragma once

#include "bake/Job.h"

#include <map>

namespace bake {

/// Fredoka, then the font for Chinese and Japanese.
const std::vector<Path>& fontFiles();

struct Icon {
    std::string body; ///< SVG elements.
    int width, height;
};
const std::map<std::string, Icon, std::less<>>& icons();

/// The fonts and the licences.
Jobs borrowedJobs();

} // namespace bake
