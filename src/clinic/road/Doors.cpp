/*
 * Keeps one table from door to scene maker, filled by `connect` and read by `sceneBehind`.
 */
#include "clinic/road/Doors.h"

#include "engine/core/Service.h"

#include <map>

using namespace engine;

namespace {
using Rooms = std::map<Door, std::function<Scene*()>>;
}

void doors::connect(Door door, std::function<Scene*()> makeScene) {
    service<Rooms>()[door] = std::move(makeScene);
}

Scene* doors::sceneBehind(Door door) {
    // For an unconnected door `[]` adds an empty maker, which yields null.
    const auto& makeScene = service<Rooms>()[door];
    return makeScene ? makeScene() : nullptr;
}
