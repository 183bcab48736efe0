/*
 * Gathers shapes into one batch of triangles and hands it to the painter when the surface, blend,
 * clip or target changes. `drawQuad` and `drawFan` fill the batch, using the top of a stack of
 * states to turn canvas units into pixels, so a target must be pushed before drawing. What is
 * still gathered reaches the painter only with a `flush`.
 */
#include "engine/scene/Canvas.h"

#include "engine/backend/Backend.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Looked up at each call, since `endGame` replaces the backend.
Painter& painter() {
    return *backend().painter;
}

} // namespace

Canvas& canvas() {
    return service<Canvas>();
}

void Canvas::draw(Node* node) {
    if (node)
        node->visit(*this, {});
}

void Canvas::drawQuad(const Transform& toCanvas, const Rect& area, const Texture* texture, const Rect& source,
                      Color tint, Blend blend) {
    if (!toCanvas.apply(area).intersects({{}, size()}))
        return;
    // The source runs downwards, so its `top` is the area's bottom edge.
    const Corner corners[] = {{area.origin(), {source.x, source.top()}},
                              {{area.right(), area.y}, {source.right(), source.top()}},
                              {{area.right(), area.top()}, {source.right(), source.y}},
                              {{area.x, area.top()}, source.origin()}};
    drawFan(toCanvas, corners, texture, tint, blend);
}

void Canvas::drawFan(const Transform& toCanvas, std::span<const Corner> corners, const Texture* texture,
                     Color tint, Blend blend) {
    // A fully transparent tint is skipped, except in a mask, where it still counts.
    if ((tint.a == 0 && blend != Blend::Mask) || (texture && !texture->surface()))
        return;
    // Must come before `first` is taken, because a flush empties `vertices_` and the indices count
    // from its start.
    select(texture, blend);
    const Transform toPixels = states_.back().toPixels * toCanvas;
    const Size whole = texture ? texture->size() : Size{1, 1};
    const Color color = tint.premultiplied();
    const int first = static_cast<int>(vertices_.size());
    for (const auto& [position, source] : corners)
        vertices_.push_back(
            {toPixels.apply(position),
             color,
             {std::clamp(source.x / whole.width, 0.f, 1.f), std::clamp(source.y / whole.height, 0.f, 1.f)}});
    // Each triangle shares the first corner, so the outline should be convex. Four corners from
    // vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (int corner = first + 2; corner < static_cast<int>(vertices_.size()); ++corner)
        for (const int index : {first, corner - 1, corner})
            indices_.push_back(index);
}

void Canvas::select(const Texture* texture, Blend blend) {
    Surface* surface = texture ? texture->surface() : nullptr;
    // Surfaces are compared, not textures, so textures that share one stay in a batch. The flush
    // comes first, as it draws with the old surface and blend.
    if (surface != surface_ || blend != blend_)
        flush();
    surface_ = surface;
    blend_ = blend;
}

void Canvas::flush() {
    if (!indices_.empty()) {
        painter().draw(surface_, blend_, vertices_, indices_);
        ++batchCount_;
    }
    vertices_.clear();
    indices_.clear();
}

void Canvas::clear(Color color) {
    // Shapes gathered earlier must be drawn before the clear, or they would appear on top of it.
    flush();
    painter().clear(color.premultiplied());
}

Image Canvas::read() {
    flush();
    return painter().read();
}

void Canvas::pushClip(const Rect& rect) {
    flush();
    State state = states_.back();
    const Rect pixels = state.toPixels.apply(rect);
    // Clips are kept in pixels and only narrow: 0 to 100 within 50 to 150 leaves 50 to 100.
    state.clip = state.clip ? state.clip->intersection(pixels) : pixels;
    states_.push_back(state);
    painter().setClip(state.clip);
}

void Canvas::popClip() {
    flush();
    states_.pop_back();
    painter().setClip(states_.back().clip);
}

void Canvas::pushTarget(const Texture* target, Size size) {
    flush();
    const Size pixels = target ? target->pixelSize() : backend().window->frameSize();
    // Flips y, as the canvas counts upwards and pixels downwards. With a size of 480 by 320 on 960
    // by 640 pixels, (10, 20) lands on (20, 600). Neither side of `size` may be zero.
    const Transform toPixels{
        {pixels.width / size.width, 0}, {0, -pixels.height / size.height}, {0, pixels.height}};
    states_.push_back({target ? target->surface() : nullptr, size, toPixels});
    applyState();
}

void Canvas::popTarget() {
    flush();
    states_.pop_back();
    applyState();
}

void Canvas::applyState() {
    painter().setTarget(states_.empty() ? nullptr : states_.back().target);
    if (!states_.empty() && states_.back().clip)
        painter().setClip(states_.back().clip);
}

} // namespace engine
