#include "app/DoorTable.h"

#include "clinic/road/Doors.h"

void connectDoors() {
    // One line a room: doors::connect(Door::Bath, Room::scene);
}
