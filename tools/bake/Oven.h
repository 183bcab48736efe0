// Brings a package folder up to date. A ledger beside the folder remembers the recipe of each file, so that
// only what changed is made again and only files that were baked are ever removed.
#pragma once

#include "bake/Job.h"

namespace bake {

struct Tally {
    std::size_t made = 0, removed = 0;
};

/// `cache`, unless empty, is a folder of finished files by recipe, which several packages may share.
Tally bakePackage(const Jobs& jobs, const Path& package, const Path& cache = {});

} // namespace bake
