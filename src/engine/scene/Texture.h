// A picture that the painter holds, measured in design points.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

class Surface;
struct Image;

class Texture : public Object {
public:
    /// Pixels a design point, in baked pictures, labels and render textures.
    static constexpr int kDensity = 2;

    /// Null if the painter cannot hold it.
    static Texture* fromImage(const Image& image);
    /// From the bytes of a PNG or JPEG file; null if they are damaged, as far as its header, checksums and
    /// end show. It is decoded in the background and goes to the painter when it is first drawn; one whose
    /// decoding fails after all is logged and shows nothing.
    static Texture* fromFile(std::string bytes);
    /// Transparent, to be painted into. Null if the painter cannot hold it.
    static Texture* target(Size size);

    Texture(std::unique_ptr<Surface> surface, Size pixelSize);
    ~Texture() override;

    Size size() const { return pixelSize_ / kDensity; }
    Size pixelSize() const { return pixelSize_; }
    /// Null if the picture turns out not to be usable after all.
    Surface* surface() const;

    /// What all textures take together.
    static std::size_t totalBytes();

private:
    struct Decoding;

    std::size_t bytes() const;

    mutable std::unique_ptr<Surface> surface_;
    mutable std::unique_ptr<Decoding> decoding_;
    Size pixelSize_;
};

/// A whole texture or a frame of a sprite sheet. Without a texture it shows nothing and has no size.
struct Picture {
    Ref<Texture> texture;
    Rect rect; ///< In points, from the texture's top left.
    std::string name;

    static Picture of(Texture* texture, std::string name = {}) {
        return {texture, {{}, texture ? texture->size() : Size{}}, std::move(name)};
    }

    explicit operator bool() const { return texture; }
    Size size() const { return rect.size(); }
};

} // namespace engine
