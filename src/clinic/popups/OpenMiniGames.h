// The way from the clinic to the mini games.
#pragma once

#include <string_view>

/// Hands over the coin balance, pushes the selection page, and logs "mini_game_start" and then `event`.
/// It plays no sound.
void openMiniGames(std::string_view event = "mini_game_start_page");
/// The same without handing over the coins.
void pushMiniGames(std::string_view event = "mini_game_start_page");
