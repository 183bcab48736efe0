// The hall's doors. The road knows them by number only; start-up says which room lies behind each.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>

/// A door's number is its hall level plus one.
enum class Door { Bath = 2, Grooming, FirstTreatment, SecondTreatment, ThirdTreatment, Feeding, DressUp };

constexpr int hallLevelOf(Door door) {
    return static_cast<int>(door) - 1;
}

namespace doors {

void connect(Door door, std::function<engine::Scene*()> makeScene);
/// A new scene of the room, or null if nothing lies behind the door.
engine::Scene* sceneBehind(Door door);

} // namespace doors
