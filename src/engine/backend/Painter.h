// Draws textured triangles into the window or into a surface. Everything here is in pixels, from the top
// left.
#pragma once

#include "engine/backend/Blend.h"
#include "engine/backend/Image.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <memory>
#include <span>

namespace engine {

struct Vertex {
    Point position;
    Color color; ///< Premultiplied.
    Point uv;    ///< Fractions of the surface, from its top left.
};

class Painter;

/// Pixels that a painter holds. Once that painter is gone it holds nothing: no painter draws it, or draws
/// into it, and a later painter does not take it for one of its own.
class Surface {
public:
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// False once its painter is gone.
    bool isHeld() const { return !painter_.expired(); }

protected:
    explicit Surface(const Painter& painter);

private:
    friend class Painter;

    std::weak_ptr<std::size_t> painter_; ///< Its painter's count of the surfaces that it holds.
};

class Painter {
public:
    virtual ~Painter() = default;

    /// Null if the surface cannot be made.
    virtual std::unique_ptr<Surface> upload(const Image& image) = 0;
    /// A transparent surface that can be painted into. Null if it cannot be made.
    virtual std::unique_ptr<Surface> createTarget(int width, int height) = 0;

    /// Where the operations below work; null is the window's frame. Drops the clip. A surface that is not
    /// this painter's takes nothing: drawing and clearing do nothing, and reading gives an empty image.
    virtual void setTarget(Surface* target) = 0;
    virtual void setClip(std::optional<Rect> clip) = 0;
    /// Fills the whole target, whatever the clip.
    virtual void clear(Color premultiplied) = 0;
    /// Three indices a triangle. Without a surface the triangles are plain colour; with one that is not this
    /// painter's, nothing is drawn.
    virtual void draw(Surface* surface, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    virtual Image read() = 0;

    /// Shows the window's frame.
    virtual void present() = 0;

    /// How many of its surfaces are left.
    std::size_t surfaceCount() const { return *surfaces_; }

protected:
    /// `surface` as the kind that this painter makes; null if it is null or another painter's, as one that
    /// outlived an earlier painter is.
    template <std::derived_from<Surface> Kind>
    Kind* own(Surface* surface) const {
        const bool mine = surface && !surface->painter_.owner_before(surfaces_) &&
                          !surfaces_.owner_before(surface->painter_);
        return mine ? static_cast<Kind*>(surface) : nullptr;
    }

private:
    friend class Surface;

    std::shared_ptr<std::size_t> surfaces_ = std::make_shared<std::size_t>(0);
};

} // namespace engine
