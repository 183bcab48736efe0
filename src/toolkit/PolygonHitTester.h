// Whether a point lies inside an outline that is not a rectangle.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

class PolygonHitTester {
public:
    PolygonHitTester() = default;
    explicit PolygonHitTester(std::vector<engine::Point> corners) : corners_(std::move(corners)) {}

    void setVertexes(std::vector<engine::Point> corners) { corners_ = std::move(corners); }

    /// By the even-odd rule. Fewer than three corners enclose nothing.
    bool hitInside(engine::Point point) const;

private:
    std::vector<engine::Point> corners_;
};
