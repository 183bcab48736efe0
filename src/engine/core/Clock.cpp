/*
 * Tells the wall-clock time from the system, or from a virtual time once one has been set, which
 * then changes only by being set or advanced.
 */
#include "engine/core/Clock.h"

#include "engine/core/Service.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine::wallclock {
namespace {

/// Empty while the clock is the system's.
struct VirtualTime {
    std::optional<std::chrono::microseconds> now;
};

std::optional<std::chrono::microseconds>& virtualTime() {
    return service<VirtualTime>().now;
}

} // namespace

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    const auto& set = virtualTime();
    const auto sinceEpoch = set ? *set : system_clock::now().time_since_epoch();
    // floor rounds down before 1970 as well, where a cast would round towards zero: -1 microsecond
    // becomes -1 ms.
    return floor<milliseconds>(sinceEpoch).count();
}

std::int64_t now() {
    return nowMilliseconds() / 1000;
}

std::tm localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm calendar{};
    // localtime_r fills the caller's structure and not a buffer shared between calls.
    localtime_r(&time, &calendar);
    return calendar;
}

void set(std::int64_t seconds) {
    virtualTime() = std::chrono::seconds(seconds);
}

void advance(double seconds) {
    // Microseconds keep the fraction of a step: 1/60 s adds 16667, where whole milliseconds would
    // lose 0.667 each time.
    if (auto& set = virtualTime())
        *set += std::chrono::microseconds(std::llround(seconds * 1e6));
}

} // namespace engine::wallclock
