// The null backend's painter.
#pragma once

#include "engine/backend/Painter.h"

namespace engine {

/// Knows sizes alone, and reads back as transparent; a target that is not its own reads as empty.
class NullPainter : public Painter {
public:
    explicit NullPainter(Size frameSize) : frameSize_(frameSize), targetSize_(frameSize) {}

    std::unique_ptr<Surface> upload(const Image& image) override {
        // Only the size is kept; the pixels are dropped.
        return createTarget(image.width, image.height);
    }
    std::unique_ptr<Surface> createTarget(int width, int height) override {
        // Passing the painter on enters the surface in its count, so surfaceCount works here as
        // with real surfaces.
        return std::make_unique<Blank>(*this, Size(width, height));
    }
    void setTarget(Surface* target) override {
        const Blank* blank = own<Blank>(target);
        // Its own surface gives that surface's size, a foreign one an empty size, and null the
        // window's frame. The size is copied, so read does not touch the surface later.
        targetSize_ = blank ? blank->size : target ? Size{} : frameSize_;
    }
    void setClip(std::optional<Rect>) override {}
    void clear(Color) override {}
    void draw(Surface*, Blend, std::span<const Vertex>, std::span<const int>) override {}
    Image read() override {
        return Image::filled(static_cast<int>(targetSize_.width), static_cast<int>(targetSize_.height),
                             colors::clear);
    }
    void present() override {}

private:
    struct Blank : Surface {
        Blank(const Painter& painter, Size size) : Surface(painter), size(size) {}
        Size size;
    };

    Size frameSize_;
    // Starts as the frame, so a read before the first setTarget gives the frame's size.
    Size targetSize_;
};

} // namespace engine
