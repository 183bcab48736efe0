// The package's text files: those copied as they are, and those filled in from templates.
#pragma once

#include "bake/Library.h"

namespace bake {

/// Throws Error if any XML or JSON among them is malformed.
Jobs dataFileJobs(const Path& assets, const Library& library);

} // namespace bake
