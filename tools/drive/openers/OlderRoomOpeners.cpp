#include "clinic/older/VQ_BabyDoctor.h"
#include "clinic/older/VQ_SpaScene.h"
#include "drive/Opener.h"
#include "state/GameSharedService.h"

using namespace engine;

namespace {

/// Opens a room for the pet of the pet choice.
template <class Room>
void openForPet(int pet) {
    GameSharedService::getGameInstance()->selectedPetKind = petKindOf(pet);
    director().runScene(Room::scene());
}

} // namespace

drive::Openers drive::olderRoomOpeners() {
    return {
        {"VQ_BabyDoctor", openForPet<VQ_BabyDoctor>},
        {"VQ_SpaScene", openForPet<VQ_SpaScene>},
    };
}
