#include "engine/core/Service.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace engine::services {
namespace {

/// How to destroy each service, in the order they were made.
std::vector<void (*)()>& made() {
    return immortal<std::vector<void (*)()>>();
}

} // namespace

void end() {
    const std::lock_guard lock(making());
    while (!made().empty()) {
        const auto destroy = made().back();
        made().pop_back();
        destroy();
    }
}

std::size_t count() {
    const std::lock_guard lock(making());
    return made().size();
}

std::recursive_mutex& making() {
    return immortal<std::recursive_mutex>();
}

void record(void (*destroy)()) {
    made().push_back(destroy);
}

} // namespace engine::services
