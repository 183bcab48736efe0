// What nodes draw on: the window's frame or a texture, in design points. It gathers triangles into batches,
// and hands one to the painter when the texture, the blend, the clip or the target changes.
#pragma once

#include "engine/backend/Painter.h"
#include "engine/core/Transform.h"
#include "engine/scene/Texture.h"

namespace engine {

class Node;

class Canvas {
public:
    /// Draws a node and its children by its own transform, not its ancestors'.
    void draw(Node* node);

    /// Stretches `source` (in points, from the texture's top left; a negative width or height flips it) over
    /// `area`. Without a texture it fills the area with the tint.
    void drawQuad(const Transform& toCanvas, const Rect& area, const Texture* texture, const Rect& source,
                  Color tint, Blend blend = Blend::Normal);
    void fill(const Transform& toCanvas, const Rect& area, Color color) {
        drawQuad(toCanvas, area, nullptr, {}, color);
    }

    struct Corner {
        Point position;
        Point source; ///< In points, from the texture's top left.
    };
    /// Triangles that all share the first corner.
    void drawFan(const Transform& toCanvas, std::span<const Corner> corners, const Texture* texture,
                 Color tint, Blend blend = Blend::Normal);

    void clear(Color color);
    Image read();

    /// Narrows the clip to a rectangle of the canvas.
    void pushClip(const Rect& rect);
    void popClip();
    /// Draws into `target` (null is the window's frame), which is `size` points large, until `popTarget`.
    void pushTarget(const Texture* target, Size size);
    void popTarget();
    /// Of the current target, in points.
    Size size() const { return states_.back().size; }

    /// How many batches have gone to the painter.
    std::size_t batchCount() const { return batchCount_; }

private:
    struct State {
        Surface* target;
        Size size;
        Transform toPixels;
        std::optional<Rect> clip; ///< In pixels.
    };

    void select(const Texture* texture, Blend blend);
    void flush();
    void applyState();

    std::vector<State> states_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Surface* surface_ = nullptr;
    Blend blend_ = Blend::Normal;
    std::size_t batchCount_ = 0;
};

Canvas& canvas();

} // namespace engine
