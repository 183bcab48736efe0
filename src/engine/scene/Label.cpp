#include "engine/scene/Label.h"

#include "engine/backend/Backend.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

int toPixels(float points) {
    return static_cast<int>(std::lround(points * Texture::kDensity));
}

/// Where the UTF-8 character after the one at `at` starts.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    do
        ++at;
    while (at < text.size() && (text[at] & 0xC0) == 0x80);
    return at;
}

/// How much of `text` goes on its first line. It breaks at a space if it can, and anywhere if it must.
std::size_t firstLineLength(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    text = text.substr(0, text.find('\n'));
    if (text.empty() || fits(text))
        return text.size();
    std::size_t length = nextCharacter(text, 0);
    while (length < text.size() && fits(text.substr(0, nextCharacter(text, length))))
        length = nextCharacter(text, length);
    const std::size_t space = text.rfind(' ', length);
    return space != text.npos && space > 0 ? space : length;
}

std::vector<Image> renderLines(std::string_view text, std::string_view font, int size, int width) {
    Fonts& fonts = *backend().fonts;
    const auto fits = [&](std::string_view line) {
        return width <= 0 || fonts.measure(line, font, size) <= width;
    };
    std::vector<Image> lines;
    while (!text.empty()) {
        const std::size_t length = firstLineLength(text, fits);
        lines.push_back(length > 0 ? fonts.render(text.substr(0, length), font, size) : Image{});
        text.remove_prefix(length);
        if (text.starts_with(' ') || text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

/// None, half or all of the spare room, for the first, middle and last alignment.
template <class Alignment>
int margin(int spare, Alignment alignment) {
    return spare * static_cast<int>(alignment) / 2;
}

} // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setStyle(std::move(style));
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    render();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    if (style_.font.empty() || !resources::exists(style_.font))
        style_.font = kDefaultFont;
    render();
}

void Label::render() {
    const int size = toPixels(style_.size);
    const int lineHeight = backend().fonts->lineHeight(style_.font, size);
    int width = toPixels(style_.box.width);
    const auto lines = renderLines(text_, style_.font, size, width);
    for (const auto& line : lines)
        width = std::max(width, style_.box.width > 0 ? 0 : line.width);
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    auto page =
        Image::filled(width, style_.box.height > 0 ? toPixels(style_.box.height) : textHeight, colors::clear);
    // A single line that is higher than its box is centred in it rather than cut off at the foot.
    const bool tight = lines.size() == 1 && textHeight > page.height;
    int top = margin(page.height - textHeight, tight ? VerticalAlign::Middle : style_.verticalAlign);
    for (const auto& line : lines) {
        page.paste(line, margin(width - line.width, style_.align), top);
        top += lineHeight;
    }
    setPicture(Picture::of(Texture::fromImage(page)));
}

} // namespace engine
