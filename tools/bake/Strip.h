// Screenshots in a row, for the README.
#pragma once

#include "bake/Job.h"

#include <vector>

namespace bake {

/// Lays 2:3 PNG screenshots side by side, 450 pixels high, and saves them as a PNG or a JPEG.
void writeStrip(const std::vector<Path>& shots, const Path& file);

} // namespace bake
