// One file of the package, and how to make it.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A mistake in a source, or a tool that failed.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Job {
    std::string output; ///< The file's path within the package.
    std::string origin; ///< The source file and id, for messages.
    std::string recipe; ///< Everything the bytes depend on. The job runs again only when this changes.
    /// Writes the file, whose folder exists, or throws Error. It runs beside other jobs.
    std::function<void(const Path& file)> write;
};

using Jobs = std::vector<Job>;

} // namespace bake
