// Points, sizes and rectangles, in design points. The origin is bottom left and y is up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A position or an offset. It is built from any two numbers, so `{x / 2, 0.5 * y}` needs no casts.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }
    /// The same direction with length 1; zero stays zero.
    Point normalized() const { return length() > 0 ? *this / length() : Point{}; }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    /// The point at these fractions of the width and the height.
    constexpr Point at(double across, double up) const { return {width * across, height * up}; }
    constexpr Point center() const { return at(0.5, 0.5); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Point{x, y}, Size{width, height}) {}
    static constexpr Rect around(Point center, Size size) { return {center - size.center(), size}; }

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// The point moved onto the nearest edge along each axis that it is past. Along an axis where the size is
    /// negative, so that the edges cross, it goes to the right or top edge.
    constexpr Point hold(Point p) const {
        return {std::min(std::max(p.x, x), right()), std::min(std::max(p.y, y), top())};
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// What both cover; without a size where they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Point from{std::max(x, other.x), std::max(y, other.y)};
        const Point to{std::min(right(), other.right()), std::min(top(), other.top())};
        return {from.x, from.y, std::max(0.f, to.x - from.x), std::max(0.f, to.y - from.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Named anchor points.
namespace anchor {
inline constexpr Point bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
} // namespace anchor

} // namespace engine
