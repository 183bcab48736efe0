/*
 * Opens the older scenes and dialogs of the clinic. Scenes take their state from the shared
 * services, so an opener sets the pet or the level there before it creates the scene. Dialogs need
 * a scene to stand on, which `showWidget` supplies first. What the script's number means differs
 * from opener to opener: a pet, a level, a count or a variant.
 */
#include "clinic/older/AccountLayer.h"
#include "clinic/older/BuyCoinsScene.h"
#include "clinic/older/DailyBonusNode.h"
#include "clinic/older/DisplayScene.h"
#include "clinic/older/LevelUpPopLayer.h"
#include "clinic/older/UnlockNewScene.h"
#include "clinic/older/UnlockToolLayer.h"
#include "clinic/older/VQ_MapScene.h"
#include "clinic/older/VQ_SelectBaby.h"
#include "clinic/older/VQ_SelectNursing.h"
#include "clinic/pet/DressUpPet.h"
#include "drive/Opener.h"
#include "engine/core/Notices.h"
#include "state/GameSharedService.h"
#include "state/HallService.h"
#include "toolkit/Build.h"
#include "toolkit/Layout.h"
#include "toolkit/WQBgLayer.h"

using namespace engine;

namespace {

void openDisplay(int pet) {
    auto* background = WQBgLayer::layerWithFile("new/ui/ui_bg_2.jpg");
    // The pet hangs on a layer pinned to the bottom of the background, so it goes into the display
    // scene along with it.
    addPinnedLayer(background, anchor::bottom)->addChild(make<DressUpPet>(petKindOf(pet)));
    director().runScene(DisplayScene::scene(background));
}

void openMap(int openRooms) {
    // The level is set first, so the map is built with that many rooms open.
    HallService::instance()->setMaxLevel(openRooms);
    director().runScene(VQ_MapScene::scene());
}

// The same number opens the rooms of the map, so 2 celebrates over a map whose highest level is 2.
void openCelebration(int room) {
    openMap(room);
    director().pushScene(UnlockNewScene::scene());
}

void openNursingChoice(int pet) {
    // The scene takes no pet as an argument; it is chosen through the shared state.
    GameSharedService::getGameInstance()->selectedPetKind = petKindOf(pet);
    director().runScene(VQ_SelectNursing::scene());
}

void openShop(int) {
    // An empty scene goes below the shop, so there is one to return to when the shop is popped.
    drive::showWidget();
    director().pushScene(BuyCoinsScene::scene());
}

void openLevelUp(int level) {
    // Set before the dialog is created, which is not told the level.
    HallService::instance()->setCurrentLevel(level);
    openDialog<LevelUpPopLayer>(drive::showWidget());
}

/// 1 is the offer; 2 to 4 are the messages.
void openUnlockTool(int number) {
    auto* dialog = openDialog<UnlockToolLayer>(drive::showWidget());
    // Any number outside 1 to 3 falls to the last message, not only 4.
    switch (number) {
    case 1: dialog->setTitle("new/nys/nys_zsq.png", 20); break;
    case 2: dialog->setPictureVideo(); break;
    case 3: dialog->setPictureNotEnough(); break;
    default: dialog->setPictureGet2(); break;
    }
}

/// Settles a first treatment in which the first `usedTools` of the five were used.
void openAccount(int usedTools) {
    const auto tools = toolsOfRoom(2);
    // Gets one entry for each tool, in the same order, since `setPicture` takes the two lists side
    // by side. With five tools, 2 gives true, true, false, false, false, and a number of 5 or more
    // marks them all as used.
    std::vector<bool> used;
    for (int tool = 0; tool < std::ssize(tools); ++tool)
        used.push_back(tool < usedTools);
    openDialog<AccountLayer>(drive::showWidget())->setPicture(tools, used);
}

/// The box, in the coin shop's stall, in a scene that pays for videos; then the badge on a gift button in the
/// top right corner.
void openDailyBonus(int) {
    using Bonus = vx::DailyBonusNode;
    Scene* scene = drive::showWidget(make<WQIAPScene>());
    // The order of -1 keeps the backdrop behind the children added with the usual order.
    scene->addChild(WQBgLayer::layerWithFile("new/ui/ui_tcbg.jpg"), -1);
    // In a scene of 640 by 960 this is the point 600, 894.
    auto* gift = addSprite(scene, "new/ui/ui_btnn_1.png", scene->size().at(1, 1) - Point{40, 66});
    // The observer is in place before the box is created, so the request for a badge cannot come
    // too early. The badge is added to the gift only when that notice is posted.
    notices().observe(Bonus::kAddBadgeNotice,
                      {gift, [gift] { Bonus::CreatDailyBonusBox(gift, Bonus::BonusType::Badge); }});
    Bonus::CreatDailyBonusBox(scene, Bonus::BonusType::Box);
}

} // namespace

drive::Openers drive::olderOpeners() {
    return {
        {"VQ_SelectBaby", [](int) { director().runScene(VQ_SelectBaby::scene()); }},
        {"VQ_SelectNursing", openNursingChoice},
        {"DisplayScene", openDisplay},
        {"VQ_MapScene", openMap},
        {"UnlockNewScene", openCelebration, 2},
        {"BuyCoinsScene", openShop},
        {"LevelUpPopLayer", openLevelUp},
        {"UnlockToolLayer", openUnlockTool},
        {"AccountLayer", openAccount, 5},
        {"DailyBonusNode", openDailyBonus},
    };
}
