// Everything that the package holds.
#pragma once

#include "bake/Job.h"

namespace bake {

/// A job for each file that the sources in `assets` ask for.
Jobs packageJobs(const Path& assets);

} // namespace bake
