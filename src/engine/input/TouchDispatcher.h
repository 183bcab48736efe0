// Decides who gets a touch. Handlers are asked by ascending priority, and among equals the one added last
// is asked first. They may be added and removed during a dispatch.
#pragma once

#include "engine/backend/Window.h"
#include "engine/input/Touch.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    static constexpr int kMaxFingers = 10;

    /// A node need not call these: see `Node::setTouchEnabled`.
    void add(TouchHandler* handler, int priority, TouchMode mode);
    void remove(const TouchHandler* handler);

    /// `location` is in world coordinates.
    void dispatch(TouchPhase phase, int finger, Point location);
    /// Cancels the touches in progress; the rest of them is ignored.
    void cancelAll();

private:
    struct Entry {
        Weak<TouchHandler> handler;
        int priority;
        TouchMode mode;
        std::uint16_t claimed = 0; ///< One bit a finger.
    };
    struct Finger {
        Touch touch;
        bool down = false;
        bool swallowed = false;
    };

    void begin(Finger& finger);
    void follow(Finger& finger, TouchPhase phase);
    void tellAllTouchesHandlers(const Finger& finger, TouchPhase phase);
    void admitNewcomers();

    std::vector<Entry> entries_; ///< In the order of asking. It keeps its shape during a dispatch.
    std::vector<Entry> newcomers_;
    std::array<Finger, kMaxFingers> fingers_;
};

TouchDispatcher& touchDispatcher();

} // namespace engine
