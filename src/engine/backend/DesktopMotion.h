// An accelerometer for a desktop. Space, or a quick back-and-forth of the pointer, is a shake. The arrow
// keys, or the pointer's distance from the middle, tilt.
#pragma once

#include "engine/backend/Window.h"

#include <array>

namespace engine {

class DesktopMotion {
public:
    // Times are in seconds, on any one clock.

    void shake(double now) { shakeEnd_ = now + kShakeSeconds; }
    /// -1 for left, 1 for right, 0 for neither. The keys hold the tilt until the pointer moves again.
    void setArrows(int direction);
    /// In fractions of the frame.
    void movePointer(Point position, double now);

    Acceleration reading(double now) const;

private:
    static constexpr double kShakeSeconds = 0.15;

    /// Notices strokes that turn back along one axis.
    struct Swing {
        /// True at the third quick turn.
        bool follow(float position, double now);

        float extreme = 0.5f; ///< The farthest point of the current stroke.
        int direction = 0;
        std::array<double, 3> turns{-1e9, -1e9, -1e9};
    };

    std::array<Swing, 2> swings_;
    double shakeEnd_ = -1e9;
    double tilt_ = 0;
    int arrows_ = 0;
};

} // namespace engine
