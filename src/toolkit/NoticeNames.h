// The notices that pass between the scenes and their widgets. None has a payload.
#pragma once

#include <string_view>

/// A video or the offer wall has paid: counters should show the new balance.
inline constexpr std::string_view kRefreshCoinsNotice = "VIDEO_FINISHED_NEED_REFRESH_COINS";
/// Follows the refresh after a video, for the daily bonus that may have asked for it.
inline constexpr std::string_view kDailyBonusFinishedNotice = "DAILYBONUS_FINISHED";
/// Asks the scene on stage to offer the home-screen shortcut.
inline constexpr std::string_view kOfferShortcutNotice = "INSTALL_SHORTCUT_ADD_TO_SCREEN";
/// Follows every check for that shortcut, so that the title can show or hide its button.
inline constexpr std::string_view kShortcutCheckedNotice = "INSTALL_SHORTCUT_SHOW_TO_SCREEN";
