// Where this build's baked resources are.
#pragma once

#include <string>
#include <string_view>

namespace drive {

/// What ships with the game.
const char* packageFolder();

/// The full path of a picture that only `drive` and the tests show, such as sample("toy_1.png").
std::string sample(std::string_view name);

} // namespace drive
