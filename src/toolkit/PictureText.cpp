/*
 * Shows text as a row of sprites looked up by character. One pass adds them and sums the width,
 * and a second places them, since the start depends on the total.
 */
#include "toolkit/PictureText.h"

#include <fmt/core.h>

using namespace engine;

void PictureText::mapDigits(std::string_view pattern) {
    for (char digit = '0'; digit <= '9'; ++digit)
        mapTextWithImageName(digit, fmt::format(fmt::runtime(pattern), digit));
}

void PictureText::layOut(std::string_view text, float space, Align alignment, Point glyphAnchor) {
    text_ = text;
    removeAllChildren();
    float total = 0;
    for (const char character : text_)
        if (const auto found = pictures_.find(character); found != pictures_.end())
            total += space + addChild(Sprite::create(found->second))->width();

    // Three pictures 20 wide with a space of 5 total 75. Centred, they stand at -37.5, -12.5 and
    // 12.5.
    const float start = alignment == Align::Left ? 0 : alignment == Align::Center ? -total / 2 : -total;
    int place = 0;
    for (Node* glyph : children()) {
        glyph->setAnchor(glyphAnchor);
        glyph->setPosition({start + place++ * (space + glyph->width()), 0});
    }
}
