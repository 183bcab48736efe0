// Finds the music and the effects in the sources and makes their jobs.
#pragma once

#include "bake/Library.h"

namespace bake {

Jobs soundJobs(const Path& assets, const Library& library);

} // namespace bake
