// Colours as the game names them: 0 to 255 a channel, not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// The form that the painter works in.
    constexpr Color premultiplied() const {
        const auto scaled = [this](int channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
