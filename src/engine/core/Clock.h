// The game's two kinds of time: fixed steps, and the wall clock.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;

/// The date and time. It is the system's until a tool sets it; from then on it moves only with the game's
/// steps, so that a play can be repeated exactly.
namespace wallclock {

/// Seconds since 1970.
std::int64_t now();
std::int64_t nowMilliseconds();
/// The calendar date and time of day, in the local time zone.
std::tm localTime(std::int64_t seconds = now());

void set(std::int64_t seconds);
/// Moves a clock that was set, forward or back. The system's clock is left alone.
void advance(double seconds);

} // namespace wallclock
} // namespace engine
