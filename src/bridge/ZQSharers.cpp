/*
 * Commits a picture in the save folder before its path is handed on; any other path passes
 * unchanged.
 */
#include "bridge/ZQSharers.h"

#include "engine/io/SaveFolder.h"

using namespace engine;

std::string_view ZQSharers::onDisk(std::string_view file) {
    const auto name = saveFolder().nameOf(file);
    return !name || saveFolder().commitNow(*name) ? file : std::string_view();
}
