// Draws textured triangles into the window or into a surface. Everything here is in pixels, from the top
// left.
#pragma once

#include "engine/backend/Blend.h"
#include "engine/backend/Image.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <span>

namespace engine {

struct Vertex {
    Point position;
    Color color; ///< Premultiplied.
    Point uv;    ///< Fractions of the surface, from its top left.
};

/// Pixels that the painter holds.
class Surface {
public:
    virtual ~Surface() = default;
};

class Painter {
public:
    virtual ~Painter() = default;

    /// Null if the surface cannot be made.
    virtual std::unique_ptr<Surface> upload(const Image& image) = 0;
    /// A transparent surface that can be painted into. Null if it cannot be made.
    virtual std::unique_ptr<Surface> createTarget(int width, int height) = 0;

    /// Where the operations below work; null is the window's frame. Drops the clip.
    virtual void setTarget(Surface* target) = 0;
    virtual void setClip(std::optional<Rect> clip) = 0;
    /// Fills the whole target, whatever the clip.
    virtual void clear(Color premultiplied) = 0;
    /// Three indices a triangle. Without a surface the triangles are plain colour.
    virtual void draw(Surface* surface, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual Image read() = 0;

    /// Shows the window's frame.
    virtual void present() = 0;
};

} // namespace engine
