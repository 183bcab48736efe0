#include "drive/Visit.h"

#include "state/GameSharedService.h"
#include "state/HallService.h"

#include <algorithm>

void drive::prepareVisit(int pet, int door) {
    constexpr std::array kDoorsAlongTheRoad{2, 3, 4, 7, 5, 6, 8};
    const int subLevel =
        2 * static_cast<int>(std::ranges::find(kDoorsAlongTheRoad, door) - kDoorsAlongTheRoad.begin());

    auto* hall = HallService::instance();
    hall->setMaxMainLevel(4);
    hall->setMaxSubLevel(12);
    hall->setCurrentMainLevel(pet);
    hall->setMaxUnlockMainLevel(std::max(pet, hall->getMaxUnlockMainLevel()));
    hall->setCurrentSubLevel(subLevel);
    hall->setMaxUnlockSubLevel(std::max(subLevel, hall->getMaxUnlockSubLevel()));
    hall->setCurrentLevel(door - 1);

    auto* shared = GameSharedService::getGameInstance();
    shared->petKind = petKindOf(pet);
    shared->hallLevel = door - 1;
    shared->spaceFirStep = shared->spaSecStep = 1;
}
