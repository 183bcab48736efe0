// Many pictures side by side with their names, to look at.
#pragma once

#include "bake/Job.h"

namespace bake {

/// Shows the pictures of a source file or folder, or else those whose names match `choice` as a pattern.
void writeContactSheet(const Path& assets, const std::string& choice, const Path& file);

} // namespace bake
