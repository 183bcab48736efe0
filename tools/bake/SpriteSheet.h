// Packs frames into one picture, with a property list that says where each is.
#pragma once

#include "bake/Pictures.h"

namespace bake {

/// The jobs for "X.plist" and for "X.png" beside it.
Jobs spriteSheetJobs(const std::string& plist, std::vector<Picture> frames);

} // namespace bake
