#include "clinic/older/DisplayScene.h"
#include "clinic/older/UnlockNewScene.h"
#include "clinic/older/VQ_MapScene.h"
#include "clinic/pet/DressUpPet.h"
#include "drive/Opener.h"
#include "state/HallService.h"
#include "toolkit/Layout.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace {

void openDisplay(int pet) {
    auto* background = WQBgLayer::layerWithFile("new/ui/ui_bg_2.jpg");
    addPinnedLayer(background, anchor::bottom)->addChild(make<DressUpPet>(petKindOf(pet)));
    director().runScene(DisplayScene::scene(background));
}

void openMap(int openRooms) {
    HallService::instance()->setMaxLevel(openRooms);
    director().runScene(VQ_MapScene::scene());
}

void openCelebration(int room) {
    openMap(room);
    director().pushScene(UnlockNewScene::scene());
}

} // namespace

drive::Openers drive::olderOpeners() {
    return {
        {"DisplayScene", openDisplay},
        {"VQ_MapScene", openMap},
        {"UnlockNewScene", openCelebration, 2},
    };
}
