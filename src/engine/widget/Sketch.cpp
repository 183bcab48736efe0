/*
 * Paints each shape as every point within a radius of a core: a smaller rectangle, or a segment
 * that shrinks to a point for a disc. `paintAround` blends the shape over the image pixel by
 * pixel, so later shapes cover earlier ones.
 */
#include "engine/widget/Sketch.h"

namespace engine {
namespace {

Color over(Color top, Color under) {
    const auto mixed = [&](int above, int below) {
        // Both colours must be premultiplied, or the sum could pass 255. Adding 127 rounds to the
        // nearest.
        return static_cast<std::uint8_t>(above + (below * (255 - top.a) + 127) / 255);
    };
    return {mixed(top.r, under.r), mixed(top.g, under.g), mixed(top.b, under.b), mixed(top.a, under.a)};
}

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

} // namespace

Sketch::Sketch(Size size)
    : image_(Image::filled(static_cast<int>(size.width * Texture::kDensity),
                           static_cast<int>(size.height * Texture::kDensity), colors::clear)) {}

template <class Nearest>
void Sketch::paintAround(Nearest nearest, float radius, Color color) {
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            // The pixel's centre in points. Image rows run down from the top, hence the flipped y.
            const Point point = Point{x + 0.5, image_.height - y - 0.5} / Texture::kDensity;
            const float pixelsInside = (radius - distance(point, nearest(point))) * Texture::kDensity;
            // The edge fades over one pixel: nothing half a pixel outside, half the alpha on the
            // edge, all of it half a pixel inside.
            const auto alpha = static_cast<std::uint8_t>(color.a * std::clamp(pixelsInside + 0.5f, 0.f, 1.f));
            image_.at(x, y) = over(color.withAlpha(alpha).premultiplied(), image_.at(x, y));
        }
    }
}

void Sketch::roundedRect(const Rect& rect, float radius, Color color) {
    const auto nearest = [&](Point point) {
        // The rectangle must be at least twice the radius both ways, or the clamp limits would
        // cross.
        return Point{std::clamp(point.x, rect.x + radius, rect.right() - radius),
                     std::clamp(point.y, rect.y + radius, rect.top() - radius)};
    };
    paintAround(nearest, radius, color);
}

void Sketch::line(Point from, Point to, float width, Color color) {
    const Point direction = (to - from).normalized();
    const float length = distance(from, to);
    const auto nearest = [&](Point point) {
        return from + direction * std::clamp(dot(point - from, direction), 0.f, length);
    };
    paintAround(nearest, width / 2, color);
}

Picture Sketch::toPicture(std::string name) const {
    return Picture::of(Texture::fromImage(image_), std::move(name));
}

} // namespace engine
