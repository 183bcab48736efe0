// The JSON of scripts: the values that they give, and the answer to `state`.
#pragma once

#include "drive/Player.h"
#include "engine/io/Store.h"

namespace drive {

/// A truth value, a number or a text.
engine::Store::Value parseValue(const std::string& json);
std::string toJson(const engine::Store::Value& value);
/// One line: the scene, the store, what is shown, and the calls and sounds since the last time.
std::string describe(Player& player);

} // namespace drive
