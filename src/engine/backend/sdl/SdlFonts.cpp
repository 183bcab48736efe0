/*
 * Splits UTF-8 text into runs that a single font can draw, then measures or renders it run by run.
 * Measuring and rendering use the same split, so the image is as wide as the runs pasted into it.
 * A font is opened once per name and then kept, and its size is set again on every request, so a
 * font pointer has the size that was asked for last.
 */
#include "engine/backend/sdl/SdlFonts.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <bit>

namespace engine::sdl {
namespace {

/// The first character of UTF-8 text, and how many bytes it takes.
std::pair<Uint32, std::size_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length. 0xC3 has two, so the mask 0xFF >> 3 keeps its low five
    // bits, 3; with 0xA9 after it, 3 << 6 | 0x29 makes 0xE9.
    const int marks = std::countl_one(lead);
    // ASCII has no leading ones yet takes one byte, and a sequence cut short by the end of the
    // text takes what is left. The text must not be empty.
    const std::size_t length = std::clamp<std::size_t>(marks, 1, text.size());
    Uint32 character = lead & (0xFF >> (marks + 1));
    for (std::size_t i = 1; i < length; ++i)
        character = character << 6 | (text[i] & 0x3F);
    return {character, length};
}

} // namespace

int SdlFonts::Run::width() const {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

TTF_Font* SdlFonts::open(std::string_view name, int size) {
    auto known = fonts_.find(name);
    if (known == fonts_.end()) {
        // A font that fails to load is kept as null, so it is logged once and not tried again.
        known = fonts_.emplace(name, TTF_OpenFont(resources::locate(name).c_str(), size)).first;
        if (!known->second)
            log::error("cannot load the font {}", name);
    }
    if (known->second)
        TTF_SetFontSize(known->second.get(), std::max(1, size));
    return known->second.get();
}

std::vector<SdlFonts::Run> SdlFonts::runsOf(std::string_view text, std::string_view name, int size) {
    std::vector<Run> runs;
    TTF_Font* wanted = open(name, size);
    while (wanted && !text.empty()) {
        const auto [character, length] = firstCharacter(text);
        // If the fallback font does not load either, the wanted font still draws the character, so
        // no text is dropped.
        TTF_Font* fallback = TTF_GlyphIsProvided32(wanted, character) ? nullptr : open(kFallbackFont, size);
        TTF_Font* font = fallback ? fallback : wanted;
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font});
        runs.back().text += text.substr(0, length);
        text.remove_prefix(length);
    }
    return runs;
}

int SdlFonts::lineHeight(std::string_view font, int size) {
    TTF_Font* opened = open(font, size);
    return opened ? TTF_FontHeight(opened) : 0;
}

int SdlFonts::measure(std::string_view text, std::string_view font, int size) {
    int width = 0;
    for (const auto& run : runsOf(text, font, size))
        width += run.width();
    return width;
}

Image SdlFonts::render(std::string_view text, std::string_view font, int size) {
    auto line = Image::filled(measure(text, font, size), lineHeight(font, size), colors::clear);
    int left = 0;
    for (const auto& run : runsOf(text, font, size)) {
        const OwnedSurface glyphs(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}));
        // The difference in ascent puts both fonts on one baseline: with 20 for the wanted font
        // and 16 for the run's, the offset is 4.
        if (const auto image = toImage(glyphs.get()))
            line.paste(*image, left, TTF_FontAscent(open(font, size)) - TTF_FontAscent(run.font));
        left += run.width();
    }
    return line;
}

} // namespace engine::sdl
