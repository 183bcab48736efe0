// The window, seen as a phone's screen: a frame of fixed size, touches, a back key and an accelerometer.
#pragma once

#include "engine/core/Geometry.h"

#include <variant>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int finger = 0;
    Point position; ///< Fractions of the frame, from its bottom left.
};

/// In units of standard gravity, which it includes. x is positive when the right edge is tilted down.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class Key { Back, Menu };
enum class Lifecycle { Background, Foreground, Quit };

using WindowEvent = std::variant<TouchEvent, Acceleration, Key, Lifecycle>;

class Window {
public:
    virtual ~Window() = default;

    /// The pixels that the game draws. It never changes: a resized window shows the frame letterboxed.
    virtual Size frameSize() const = 0;
    /// Appends what has happened since the last call.
    virtual void poll(std::vector<WindowEvent>& events) = 0;
    /// Sleeps until something happens, or for this long.
    virtual void wait(double seconds) = 0;
};

} // namespace engine
