#include "drive/Opener.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/STKDetail.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "sticker/scenes/STKMoreScene.h"
#include "sticker/scenes/STKObtaincard.h"
#include "sticker/scenes/STKPaperOverview.h"
#include "sticker/scenes/STKStickersScene.h"
#include "sticker/scenes/StartScene.h"
#include "sticker/widgets/VideoPanel.h"

using namespace engine;
using namespace Sticker;

namespace {

/// Finds the stickers that are numbered up to `count`.
void findStickers(int count) {
    for (const auto& [id, sticker] : service().getAllStickers())
        if (numberOf(id) <= count)
            service().setSaveUsrStickersById(id);
}

void openAlbum(int page) {
    service().setpagenum(page);
    director().pushScene(STKGalleryScene::scene());
}

/// The album with that page's stickers in the tray.
void openTray(int page) {
    if (const PhotoPaper* paper = service().getPhotoPaperByPage(page))
        for (const int id : paper->stickersIdIn)
            service().setSaveUsrStickersById(id);
    openAlbum(page);
}

void openGrid(int count) {
    findStickers(count);
    director().pushScene(STKStickersScene::scene());
}

void openDetail(int number) {
    openGrid(number);
    STKDetail::open(number - numberOf(0));
}

/// 2 to 4 are the shop's offers; any other number is a finished page.
void openReward(int number) {
    const bool bought = number >= 2 && number <= 4;
    director().pushScene(bought ? STKMoreScene::scene() : STKGalleryScene::scene());
    service().setSelectIsdo(!bought);
    service().setPackeNum(number);
    director().pushScene(STKObtaincard::scene());
}

} // namespace

drive::Openers drive::stickerOpeners() {
    return {
        {"StartScene", [](int) { director().pushScene(StartScene::scene()); }},
        {"STKGalleryScene", openAlbum},
        {"STKPaperStickers", openTray},
        {"STKPaperOverview", [](int) { director().pushScene(STKPaperOverview::scene()); }},
        {"STKStickersScene", openGrid, 14},
        {"STKDetail", openDetail},
        {"STKObtaincard", openReward},
        {"STKMoreScene", [](int) { director().pushScene(STKMoreScene::scene()); }},
        // Popped up as the book does, so that its buttons close it.
        {"STKwatchVideo", [](int) { STKwatchVideo::create()->popUp(showWidget(Node::create()), 1, {}); }},
    };
}
