// Paints smooth round shapes in memory, for the few pictures that must exist without a package.
#pragma once

#include "engine/backend/Image.h"
#include "engine/scene/Texture.h"

namespace engine {

/// It starts transparent, and is measured in design points from its bottom left.
class Sketch {
public:
    explicit Sketch(Size size);

    void roundedRect(const Rect& rect, float radius, Color color);
    void disc(Point center, float radius, Color color) { line(center, center, 2 * radius, color); }
    /// With round ends.
    void line(Point from, Point to, float width, Color color);

    Picture toPicture(std::string name) const;

private:
    /// Paints what is within `radius` of a core shape; `nearest` gives the core's closest point to a point.
    template <class Nearest>
    void paintAround(Nearest nearest, float radius, Color color);

    Image image_;
};

} // namespace engine
