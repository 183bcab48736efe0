#include "clinic/road/Doors.h"

#include "engine/core/Immortal.h"

#include <map>

using namespace engine;

namespace {
using Rooms = std::map<Door, std::function<Scene*()>>;
}

void doors::connect(Door door, std::function<Scene*()> makeScene) {
    immortal<Rooms>()[door] = std::move(makeScene);
}

Scene* doors::sceneBehind(Door door) {
    const auto& makeScene = immortal<Rooms>()[door];
    return makeScene ? makeScene() : nullptr;
}
