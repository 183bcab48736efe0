// The packaged files. A name is looked for under each search path and then at the root. A full path stands
// for itself, and one inside the save folder sees the writes that are pending there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

void setRoot(std::string root);
void setSearchPaths(std::vector<std::string> paths);

/// The full path; empty if there is no such file.
std::string locate(std::string_view name);
inline bool exists(std::string_view name) {
    return !locate(name).empty();
}
/// The whole file. A missing one is logged.
std::optional<std::string> read(std::string_view name);

} // namespace engine::resources
