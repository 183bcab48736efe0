// Turns a line of text into pixels.
#pragma once

#include "engine/backend/Image.h"

namespace engine {

/// The typeface of every font that the package lacks, and the one for the characters that a font lacks.
inline constexpr std::string_view kDefaultFont = "fonts/Fredoka.ttf";
inline constexpr std::string_view kFallbackFont = "fonts/Fallback.ttf";

class Fonts {
public:
    virtual ~Fonts() = default;

    // `font` is a resource name, `text` is UTF-8, and all sizes are in pixels.
    virtual int lineHeight(std::string_view font, int size) = 0;
    virtual int measure(std::string_view text, std::string_view font, int size) = 0;
    /// White on transparent, `measure` wide and `lineHeight` high.
    virtual Image render(std::string_view text, std::string_view font, int size) = 0;
};

} // namespace engine
