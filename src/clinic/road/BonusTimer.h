// The rules of the timed coin bonus: the first is due an hour after the first start, each further one a day
// after the last, and there are ten in all.
#pragma once

#include <optional>
#include <string>

namespace bonus {

/// Posted when a bonus was taken, and again when it has been paid.
inline constexpr std::string_view kRefreshNotice = "NOTIFICATION_BONUSBUTTON_REFRESH";

int timesTaken();
bool isUsedUp();
/// The length of the running countdown, in seconds.
int period();

/// The seconds left, or nothing if the clock was set back past the start. Starts a countdown if none runs.
std::optional<int> getLastTimeCountdown();
/// As "00:59:59".
std::string formatlastTime(int seconds);

/// The coins for a roll of 1 to 100, after this many bonuses.
int reward(int timesTaken, int roll);
/// Counts a bonus as taken.
void CountDownAgain();

} // namespace bonus
