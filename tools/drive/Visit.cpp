/*
 * Puts the hall and the shared game state where a visit by this pet to this door would have them,
 * ready for a room's scene to be opened.
 */
#include "drive/Visit.h"

#include "clinic/road/WorkPlaceRooms.h"
#include "state/GameSharedService.h"
#include "state/HallService.h"

#include <algorithm>

void drive::prepareVisit(int pet, int door) {
    const auto room = std::ranges::find(kWorkPlaceRooms, static_cast<Door>(door), &WorkPlaceRoom::door);
    // Two sub-levels per room: the third room in the table has index 2 and gives 4.
    const int subLevel = 2 * static_cast<int>(room - kWorkPlaceRooms.begin());

    auto* hall = HallService::instance();
    hall->setMaxMainLevel(4);
    hall->setMaxSubLevel(kLastSubLevel);
    hall->setCurrentMainLevel(pet);
    // Progress is raised but not lowered: pet 2 with 3 already unlocked leaves 3.
    hall->setMaxUnlockMainLevel(std::max(pet, hall->getMaxUnlockMainLevel()));
    hall->setIsMaxUnlockMainLevelFirstFinished(false);
    hall->setCurrentSubLevel(subLevel);
    hall->setMaxUnlockSubLevel(std::max(subLevel, hall->getMaxUnlockSubLevel()));
    // Doors count from 1, levels from 0.
    hall->setCurrentLevel(door - 1);

    auto* shared = GameSharedService::getGameInstance();
    shared->petKind = petKindOf(pet);
    shared->hallLevel = door - 1;
    shared->spaceFirStep = shared->spaSecStep = 1;
}
