// Small sights and sounds that several games share.
#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

namespace MiniGame {

/// Shows the pictures that `pattern` names, with each of `numbers` in place of its "{}".
engine::Action flipBook(std::string_view pattern, std::initializer_list<int> numbers, float secondsEach,
                        bool restore = false);

/// A picture of what was won, which rises for `seconds` and then fades for as long.
void floatUp(engine::Node* parent, std::string_view picture, engine::Point from, float rise, float seconds,
             int z);

/// "normal", "coin", "time", "baohu" (a knock) or "boom".
void playWhackSound(std::string_view name);

/// Whether two centred nodes overlap when both are `share` of their size.
bool overlap(const engine::Node* a, const engine::Node* b, float share = 1);

} // namespace MiniGame
