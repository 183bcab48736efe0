// Pixels in memory, and their PNG and JPEG forms.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Rows from the top, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color) {
        return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
    }

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Copies in as much of `part` as fits.
    void paste(const Image& part, int left, int top) {
        for (int y = std::max(0, -top); y < std::min(part.height, height - top); ++y)
            for (int x = std::max(0, -left); x < std::min(part.width, width - left); ++x)
                at(left + x, top + y) = part.at(x, y);
    }
};

enum class ImageFormat { Png, Jpeg };

// These need no window, so they serve every backend, and any thread.

/// The size in pixels of a PNG whose checksums all hold, or of a JPEG whose frame header and end are there.
/// It is much quicker than decoding.
std::optional<Size> peekSize(std::string_view bytes);
std::optional<Image> decodeImage(std::string_view bytes);
/// Empty if it cannot be encoded.
std::string encodeImage(const Image& image, ImageFormat format);

} // namespace engine
