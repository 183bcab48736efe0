// The ways through the sticker book, by touches.
#pragma once

#include "drive/Player.h"

namespace way {

/// The full name of one of the book's pictures: "home_3" is "stickers/ui/ui_home_3.png".
std::string bookPicture(std::string_view name);

/// On the front page: opens the topmost package, and puts its stickers away.
void openStickerPackage(drive::Player& player);
/// In the album: drags the sticker on offer, which must be this one, onto its silhouette.
void dragStickerHome(drive::Player& player, int id);
/// Where a sticker belongs, in the window.
engine::Point stickerPlace(int id);

} // namespace way
