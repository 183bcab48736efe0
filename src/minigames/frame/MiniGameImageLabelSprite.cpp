/*
 * Draws numbers as rows of digit pictures, leaving the layout to PictureText and then setting the
 * node's height.
 */
#include "minigames/frame/MiniGameImageLabelSprite.h"

using namespace engine;

MiniGameImageLabelSprite* MiniGameImageLabelSprite::createNumber(std::string_view pattern, int number,
                                                                 Align alignment, float spacing) {
    auto* label = node();
    // The digits need their pictures before a text is laid out.
    label->mapDigits(pattern);
    label->setTextWithSpace(std::to_string(number), spacing, alignment);
    return label;
}

void MiniGameImageLabelSprite::setTextWithSpace(std::string_view text, float spacing, Align alignment) {
    layOut(text, spacing, alignment, anchor::bottomLeft);
    // Without children there is no last one to measure.
    if (!children().empty())
        setSize({width(), children().back()->height()});
}
