#include "engine/scene/Texture.h"

#include "engine/backend/Backend.h"

namespace engine {
namespace {

std::size_t heldBytes = 0;

Texture* wrap(std::unique_ptr<Surface> surface, int width, int height) {
    return surface ? make<Texture>(std::move(surface), width, height) : nullptr;
}

} // namespace

Texture* Texture::fromImage(const Image& image) {
    return image.pixels.empty() ? nullptr : wrap(backend().painter->upload(image), image.width, image.height);
}

Texture* Texture::target(Size size) {
    const auto pixels = [](float points) {
        return std::max(1, static_cast<int>(std::lround(points * kDensity)));
    };
    const int width = pixels(size.width);
    const int height = pixels(size.height);
    return wrap(backend().painter->createTarget(width, height), width, height);
}

Texture::Texture(std::unique_ptr<Surface> surface, int pixelWidth, int pixelHeight)
    : surface_(std::move(surface)), pixelSize_(pixelWidth, pixelHeight) {
    heldBytes += bytes();
}

Texture::~Texture() {
    heldBytes -= bytes();
}

std::size_t Texture::bytes() const {
    return sizeof(Color) * static_cast<std::size_t>(pixelSize_.width) *
           static_cast<std::size_t>(pixelSize_.height);
}

std::size_t Texture::totalBytes() {
    return heldBytes;
}

} // namespace engine
