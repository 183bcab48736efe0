// A finger on the screen, and what receives it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Weak.h"

namespace engine {

/// Its points are in world coordinates.
struct Touch {
    int finger = 0;
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

enum class TouchMode {
    Swallowing, ///< Asked by priority. A touch that it claims goes to nobody else.
    Sharing,    ///< Asked by priority. It follows the touches it claims, and the next handler is asked too.
    AllTouches, ///< Gets every touch that nobody swallowed, whatever `touchBegan` answers.
};

class TouchHandler : public virtual Tracked {
public:
    /// True claims the touch: its moves and its end come here.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
};

} // namespace engine
