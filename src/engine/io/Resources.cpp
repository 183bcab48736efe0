/*
 * Finds a file by name and reads it whole, asking the save folder about paths inside it and the
 * disk about the others. The root and the search paths sit in one shared service, so a change to
 * them counts from the next lookup.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/SaveFolder.h"

namespace engine::resources {
namespace {

struct Places {
    std::string root = ".";
    std::vector<std::string> searchPaths;
};

} // namespace

void setRoot(std::string root) {
    service<Places>().root = std::move(root);
}

void setSearchPaths(std::vector<std::string> paths) {
    service<Places>().searchPaths = std::move(paths);
}

std::string locate(std::string_view name) {
    if (name.starts_with('/')) {
        // Inside the save folder, a file that is still pending or has only its good copy counts as
        // present too.
        const auto saved = saveFolder().nameOf(name);
        return (saved ? saveFolder().exists(*saved) : Disk::isFile(std::string(name))) ? std::string(name)
                                                                                       : "";
    }
    const auto& [root, searchPaths] = service<Places>();
    // The first folder that has the file wins, so the order of the search paths is their priority.
    for (const auto& folder : searchPaths)
        if (auto path = fmt::format("{}/{}/{}", root, folder, name); Disk::isFile(path))
            return path;
    const auto path = fmt::format("{}/{}", root, name);
    return Disk::isFile(path) ? path : "";
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = locate(name);
    const auto saved = saveFolder().nameOf(path);
    auto bytes = saved ? saveFolder().read(*saved) : Disk::read(path);
    if (!bytes)
        log::error("cannot read {}", name);
    return bytes;
}

} // namespace engine::resources
