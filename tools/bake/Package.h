// Everything that the package holds, and the samples that only the tools and the tests show.
#pragma once

#include "bake/Job.h"

namespace bake {

/// A job for each file that the game's sources in `assets` ask for.
Jobs packageJobs(const Path& assets);

/// A job for each picture named "samples/NAME", which goes to NAME in a folder of its own. The game never
/// loads them: `drive` and the tests hand them to the general widgets.
Jobs sampleJobs(const Path& assets);

} // namespace bake
