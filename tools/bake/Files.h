// Whole-file reading and writing. Each throws Error when it fails.
#pragma once

#include "bake/Job.h"

#include <string_view>

namespace bake {

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);
/// Every file at any depth, sorted; only those with the extension, if one is given.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension = {});
/// A short fingerprint of the bytes, fit for a file name.
std::string digest(std::string_view bytes);
/// A job that writes bytes which are already known.
Job plainJob(std::string output, std::string origin, std::string bytes);

} // namespace bake
