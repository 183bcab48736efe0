// The way from the clinic to the mini games.
#pragma once

/// Hands over the coin balance, pushes the selection page, and logs "mini_game_start" and then `event`.
/// It plays no sound.
void openMiniGames(const char* event = "mini_game_start_page");
