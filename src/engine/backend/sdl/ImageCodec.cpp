/*
 * Reads the size of PNG and JPEG bytes, decodes them to premultiplied pixels and encodes pixels
 * again. The first bytes choose the route: a PNG signature leads to the checksum walk or to
 * libpng, and anything else must have a JPEG's start and end markers before its segments are
 * walked or SDL_image decodes it. Failure comes back as an empty optional, or as an empty string
 * from encoding.
 */
#include "engine/backend/sdl/Sdl.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kLargestSide = 8192;

// Zero is refused, and so is a side over the limit: 8192 passes, 8193 does not.
std::optional<Size> sizeIfFits(std::size_t width, std::size_t height) {
    if (width == 0 || height == 0 || std::max(width, height) > kLargestSide)
        return {};
    return Size{width, height};
}

/// A PNG whose chunks' checksums all hold, up to its end.
std::optional<Size> checkPng(std::string_view bytes) {
    // The signature, then the length (13) and type of the header chunk, which must come first. Its
    // width is therefore at byte 16 and its height at 20.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    constexpr std::size_t kSignature = 8, kChunkFrame = 12;
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    const auto numberAt = [data](std::size_t at) {
        return std::size_t{data[at]} << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
    };
    // A chunk is its length, a type, that many bytes, and a checksum of the last two.
    for (std::size_t at = kSignature; bytes.starts_with(kStart) && at + kChunkFrame <= bytes.size();) {
        // The header chunk starts at 8 and holds 13 bytes, so it ends at 33. Its checksum is at 29
        // and covers the 17 bytes from 12.
        const std::size_t end = at + kChunkFrame + numberAt(at);
        // The bounds test comes first, as the checksum would otherwise be read past the end.
        if (end > bytes.size() || crc32_z(0, data + at + 4, end - at - 8) != numberAt(end - 4))
            break;
        if (bytes.substr(at + 4, 4) == "IEND")
            return sizeIfFits(numberAt(16), numberAt(20));
        // At least 12 bytes further on, so the loop ends even with empty chunks.
        at = end;
    }
    return {};
}

/// The decoder would pad a JPEG that was cut off before its end marker with grey.
bool isWholeJpeg(std::string_view bytes) {
    // Searches for the end marker instead of testing the last two bytes, so data after it is
    // allowed.
    return bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") != bytes.npos;
}

/// A JPEG with a frame header before its first scan, and an end marker.
std::optional<Size> checkJpeg(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto numberAt = [data](std::size_t at) { return std::size_t{data[at]} << 8 | data[at + 1]; };
    // After the start marker come segments: 0xFF, a kind, and a length that counts itself.
    for (std::size_t at = 2; isWholeJpeg(bytes) && at + 4 <= bytes.size() && data[at] == 0xFF;) {
        const std::uint8_t kind = data[at + 1];
        if (kind == 0xFF) { // Padding.
            ++at;
            continue;
        }
        // The three kinds left out lie in the same range but are not frame headers.
        const bool isFrame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        // Height is at 5 and width at 7, two bytes each, so nine bytes must be there.
        if (isFrame && at + 9 <= bytes.size())
            return sizeIfFits(numberAt(at + 7), numberAt(at + 5));
        // Compressed data follows a scan header, so there are no more lengths to step by.
        if (kind == 0xDA || kind == 0xD9)
            break;
        // The length leaves out the two marker bytes: a length of 16 moves on by 18.
        at += 2 + numberAt(at + 2);
    }
    return {};
}

/// Premultiplied, straight into the pixels, without the detours of a surface.
std::optional<Image> decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return {};
    png.format = PNG_FORMAT_RGBA;
    const auto width = static_cast<int>(png.width), height = static_cast<int>(png.height);
    if (!sizeIfFits(png.width, png.height)) {
        // The read has begun and will not be finished, so its memory must be freed here.
        // png_image_finish_read frees it by itself, even when it fails.
        png_image_free(&png);
        return {};
    }
    Image image{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    static_assert(sizeof(Color) == 4);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return {};
    for (Color& pixel : image.pixels)
        if (pixel.a != 255) // Much quicker for an opaque picture.
            pixel = pixel.premultiplied();
    return image;
}

Color straightened(Color color) {
    // Zero alpha would divide by zero, and full alpha changes nothing.
    if (color.a == 0 || color.a == 255)
        return color;
    const auto scaled = [&](int channel) {
        // At alpha 128, a channel of 64 becomes 127. The cap is for a channel greater than its
        // alpha, which would not fit in a byte.
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / color.a));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// A stream that appends to `bytes`.
sdl::Owned<SDL_RWops, SDL_FreeRW> appendingTo(std::string& bytes) {
    sdl::Owned<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    // Only the address is kept, so the string must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

} // namespace

std::optional<Image> sdl::toImage(SDL_Surface* surface) {
    const OwnedSurface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return {};
    Image image{rgba->w, rgba->h};
    const auto* pixels = static_cast<const Color*>(rgba->pixels);
    // At four bytes a pixel SDL's rows have no padding, so all of them can be copied as one block.
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(rgba->w) * rgba->h);
    for (Color& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return image;
}

std::optional<Size> peekSize(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? checkPng(bytes) : checkJpeg(bytes);
}

std::optional<Image> decodeImage(std::string_view bytes) {
    // A static is initialised once, even if several threads arrive together.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (!isWholeJpeg(bytes))
        return {};
    // The 1 makes SDL_image close the stream, whether or not the load succeeds.
    const sdl::OwnedSurface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return sdl::toImage(surface.get());
}

std::string encodeImage(const Image& image, ImageFormat format) {
    auto pixels = image.pixels;
    // JPEG has no alpha, so its pixels stay premultiplied and look as they would over black.
    if (format == ImageFormat::Png)
        for (Color& pixel : pixels)
            pixel = straightened(pixel);
    // The surface borrows these pixels, so the copy is declared before it and outlives it.
    const sdl::OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (pixels.empty() || !surface)
        return {};
    std::string bytes;
    const auto stream = appendingTo(bytes);
    // The 0 leaves the stream open, since its owning pointer frees it.
    const int result = format == ImageFormat::Png
                           ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                           : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality);
    return result == 0 ? bytes : "";
}

} // namespace engine
