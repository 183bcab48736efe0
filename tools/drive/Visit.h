// Opening a play room as if the player had come along the road.
#pragma once

#include "drive/Opener.h"

namespace drive {

/// Sets the progress and the play state of a visit with pet 1 to 4 to the room behind door 2 to 8.
void prepareVisit(int pet, int door);

template <class Room>
Opener roomOpener(std::string_view name, int door) {
    return {name, [door](int pet) {
                prepareVisit(pet, door);
                engine::director().runScene(Room::scene());
            }};
}

} // namespace drive
