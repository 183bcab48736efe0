// A game's picture on a cell of the selection page, with the lock or the bonus badge that the catalogue asks
// for.
#pragma once

#include "engine/scene/Sprite.h"

namespace MiniGame {

/// A `plain` cell gets the picture alone.
void createIcon(engine::Node* cell, int id, bool plain);
/// A cell that is only a picture, tagged with the id.
engine::Sprite* createMainIcon(int id, bool plain);

} // namespace MiniGame
