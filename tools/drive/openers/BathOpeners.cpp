/*
 * Opens the rooms behind doors 2 and 3 for a given pet, and the nail scene as it stands after all
 * of the spa's tools are done.
 */
#include "clinic/care/OranmentNailScene.h"
#include "clinic/care/SpaSecScene.h"
#include "clinic/care/SpaceFirScene.h"
#include "drive/Opener.h"
#include "drive/Visit.h"

using namespace engine;

namespace {

/// 1 to 4 are the pets' upper paws, and 5 to 8 their lower paws.
void openNails(int number) {
    // Number 6 gives (6 - 1) % 4 + 1 = 2, so it is pet 2, with the lower paws.
    drive::prepareVisit((number - 1) % 4 + 1, 3);
    auto* shared = GameSharedService::getGameInstance();
    // These follow `prepareVisit`, which sets the play state itself.
    shared->spaSecStep = 2;
    shared->spaSecToolDone.fill(true);
    shared->upperPawsChosen = number <= 4;
    shared->lowerPawsChosen = number > 4;
    director().runScene(OranmentNailScene::scene());
}

} // namespace

drive::Openers drive::bathOpeners() {
    return {
        roomOpener<SpaceFirScene>("SpaceFirScene", 2),
        roomOpener<SpaSecScene>("SpaSecScene", 3),
        {"OranmentNailScene", openNails},
    };
}
