/*
 * Works the sticker book by touches, asking its service for each sticker's picture and page.
 */
#include "support/StickerWay.h"

#include "sticker/data/StickersService.h"
#include "toolkit/DesignSize.h"

#include <fmt/core.h>

using namespace drive;
using namespace engine;
using Sticker::service;

std::string way::bookPicture(std::string_view name) {
    return fmt::format("stickers/ui/ui_{}.png", name);
}

void way::openStickerPackage(Player& player) {
    player.wait(0.6);
    const auto cards = shownStartingWith("stickers/ui/ui_bzd_");
    if (cards.empty())
        throw Failure("there is no package to open");
    // The cards lie on one another, and the last in the list is the topmost.
    player.tap(cards.back());
    player.untilShown(bookPicture("continue"));
    player.wait(0.8);
    player.tap(bookPicture("continue"));
    player.wait(1.1);
}

Point way::stickerPlace(int id) {
    const auto* page = service().getPhotoPaperById(service().getPhotoPaperIdByStickersId(id));
    // Halves the page's position, then moves it by the distance between the two centres. {400,
    // 600} becomes {200, 300}, and stays there if the window has the design's size.
    return page->position.at(id) / 2 + windowSize().center() - kSizeDevice.center();
}

void way::dragStickerHome(Player& player, int id) {
    player.drag(service().getStickersById(id)->resourceName, stickerPlace(id));
}
