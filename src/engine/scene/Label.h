// Text in a TrueType font. It is white until it is given a colour, and its anchor is in the middle.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 12;  ///< In points.
    std::string font; ///< A resource name. The default typeface stands in for one that the package lacks.
    /// With a width, the text wraps in it. With a height too, the label has exactly this size.
    Size box;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

class Label : public Sprite {
public:
    static Label* create(std::string text, float size) { return create(std::move(text), {.size = size}); }
    static Label* create(std::string text, TextStyle style) {
        return make<Label>(std::move(text), std::move(style));
    }
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    std::string_view shownText() const override { return text_; }

private:
    void render();

    std::string text_;
    TextStyle style_;
};

} // namespace engine
