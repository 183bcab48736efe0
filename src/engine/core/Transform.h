// Maps points from one node's coordinates to another's.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// An affine transform: where the two unit vectors and the origin go.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform translation(Point by) { return {.origin = by}; }
    /// Scales and turns (clockwise, in degrees) about `pivot`, and puts the pivot at `position`.
    static Transform placing(Point position, float rotation, Point scale, Point pivot = {});

    constexpr Point apply(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    /// Whether it squeezes everything into a line or a point.
    bool isFlat() const;
    /// The way back. That of a flat transform leads far outside every window.
    Transform inverse() const;
};

} // namespace engine
