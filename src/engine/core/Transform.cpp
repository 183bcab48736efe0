/*
 * Builds, inverts and measures affine transforms, with glm doing the determinant and the inverse
 * of the 2x2 part. The origin is worked out last, by sending a point through the axes alone.
 */
#include "engine/core/Transform.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

glm::mat2 linearPart(const Transform& t) {
    return {t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y};
}

} // namespace

Transform Transform::placing(Point position, float rotation, Point scale, Point pivot) {
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // At 90 degrees the x axis becomes (0, -1), a clockwise turn where y points up.
    Transform result{Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y};
    // `result.origin` is still zero here, so `apply` only turns and scales the pivot.
    result.origin = position - result.apply(pivot);
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    // The corner reached by the negative parts: across (-4, 0) and up (0, 3) give (-4, 0), with a
    // size of 4 by 3.
    const Point lowest{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                       std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin()) + lowest,
            Size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

bool Transform::isFlat() const {
    return std::abs(glm::determinant(linearPart(*this))) < 1e-12f;
}

Transform Transform::inverse() const {
    if (isFlat())
        return translation({1e6, 1e6});
    const glm::mat2 back = glm::inverse(linearPart(*this));
    Transform result{{back[0].x, back[0].y}, {back[1].x, back[1].y}};
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
