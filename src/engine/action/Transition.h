// How one scene gives way to the next.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class Edge { Left, Right, Top, Bottom };

struct Transition {
    enum class Kind { Cut, Fade, MoveIn, SlideIn };

    /// One moment of a transition. Offsets are fractions of the window.
    struct Look {
        bool showsOld = true;
        bool showsNew = true;
        Point oldOffset;
        Point newOffset;
        float darkness = 0; ///< 0 to 1, over both.
    };

    Kind kind = Kind::Cut;
    float seconds = 0;
    Edge from = Edge::Left;

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    /// The new scene moves in over the old one.
    static constexpr Transition moveIn(float seconds, Edge from) { return {Kind::MoveIn, seconds, from}; }
    /// The new scene pushes the old one out.
    static constexpr Transition slideIn(float seconds, Edge from) { return {Kind::SlideIn, seconds, from}; }

    Look at(float progress) const;
};

} // namespace engine
