// Whether a point lies inside an outline that is not a rectangle.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

class PolygonHitTester {
public:
    PolygonHitTester() = default;
    explicit PolygonHitTester(std::vector<engine::Point> corners) : corners_(std::move(corners)) {}

    /// The last corner connects back to the first.
    const std::vector<engine::Point>& getVertexes() const { return corners_; }
    void setVertexes(std::vector<engine::Point> corners) { corners_ = std::move(corners); }

    /// By the even-odd rule. Fewer than three corners enclose nothing.
    bool hitInside(engine::Point point) const;

private:
    std::vector<engine::Point> corners_;
};
