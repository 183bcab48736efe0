/*
 * Wraps the painter's surfaces as textures and counts the bytes they stand for. Images and targets
 * get their surface at once, while a file gets only its size from the header and a pending decode.
 * The first call of surface() collects that decode and uploads it.
 */
#include "engine/scene/Texture.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <future>

namespace engine {
namespace {

std::size_t heldBytes = 0;

Texture* wrap(std::unique_ptr<Surface> surface, int width, int height) {
    return surface ? make<Texture>(std::move(surface), Size{width, height}) : nullptr;
}

} // namespace

struct Texture::Decoding {
    std::future<std::optional<Image>> image;
};

Texture* Texture::fromImage(const Image& image) {
    return image.pixels.empty() ? nullptr : wrap(backend().painter->upload(image), image.width, image.height);
}

Texture* Texture::fromFile(std::string bytes) {
    const auto size = peekSize(bytes);
    if (!size)
        return nullptr;
    // The bytes move into the task, so the size has to be read before this.
    auto decode = [bytes = std::move(bytes)] { return decodeImage(bytes); };
    auto* texture = make<Texture>(nullptr, *size);
    // Without decoding ahead, the deferred task runs inside the first surface() call, on the
    // caller's thread.
    texture->decoding_ = std::make_unique<Decoding>(
        backend().decodesAhead ? inBackground(size->width * size->height, std::move(decode))
                               : std::async(std::launch::deferred, std::move(decode)));
    return texture;
}

Texture* Texture::target(Size size) {
    // Rounds to the nearest pixel, and to no less than 1: at density 2, 10.3 points give 21 pixels
    // and 0 points give 1.
    const auto pixels = [](float points) {
        return std::max(1, static_cast<int>(std::lround(points * kDensity)));
    };
    const int width = pixels(size.width);
    const int height = pixels(size.height);
    return wrap(backend().painter->createTarget(width, height), width, height);
}

Texture::Texture(std::unique_ptr<Surface> surface, Size pixelSize)
    : surface_(std::move(surface)), pixelSize_(pixelSize) {
    // The count rests on the pixel size alone, which stays fixed, so the destructor takes off the
    // same amount. A file's texture counts even before it is decoded.
    heldBytes += bytes();
}

Texture::~Texture() {
    heldBytes -= bytes();
}

Surface* Texture::surface() const {
    if (decoding_) {
        // Waits if the decode is still running. Taking decoding_ out first means that a failure is
        // logged once and later calls return null directly.
        if (const auto image = std::exchange(decoding_, nullptr)->image.get())
            surface_ = backend().painter->upload(*image);
        if (!surface_)
            log::error("cannot show a picture of {} x {} pixels", pixelSize_.width, pixelSize_.height);
    }
    return surface_.get();
}

std::size_t Texture::bytes() const {
    return sizeof(Color) * static_cast<std::size_t>(pixelSize_.width) *
           static_cast<std::size_t>(pixelSize_.height);
}

std::size_t Texture::totalBytes() {
    return heldBytes;
}

} // namespace engine
