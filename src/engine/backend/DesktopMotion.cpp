#include "engine/backend/DesktopMotion.h"

#include <utility>

namespace engine {
namespace {

constexpr float kShortestStroke = 0.08f; // Of the frame; less is a trembling hand.
constexpr double kTurnsWithin = 0.9;     // Seconds.
constexpr double kFullTilt = 0.6;        // In g, with the pointer at the frame's edge.
constexpr double kKeyTilt = 0.4;
constexpr double kShake = 2.2;

} // namespace

bool DesktopMotion::Swing::follow(float position, double now) {
    const float moved = position - extreme;
    if (moved * static_cast<float>(direction) > 0)
        extreme = position;
    if (moved * static_cast<float>(direction) > 0 || std::abs(moved) < kShortestStroke)
        return false;
    extreme = position;
    if (std::exchange(direction, moved > 0 ? 1 : -1) == 0)
        return false;
    turns = {turns[1], turns[2], now};
    return now - turns[0] < kTurnsWithin;
}

void DesktopMotion::setArrows(int direction) {
    if (std::exchange(arrows_, direction) != direction)
        tilt_ = direction * kKeyTilt;
}

void DesktopMotion::movePointer(Point position, double now) {
    if (arrows_ == 0)
        tilt_ = std::clamp(2.0 * position.x - 1, -1.0, 1.0) * kFullTilt;
    const bool across = swings_[0].follow(position.x, now);
    const bool upAndDown = swings_[1].follow(position.y, now);
    if (across || upAndDown)
        shake(now);
}

/// The shake is along y, so that it does not steer.
Acceleration DesktopMotion::reading(double now) const {
    return {tilt_, now < shakeEnd_ ? kShake : 0, -1};
}

} // namespace engine
