// The mini games' numbers, one picture a character. Unlike the toolkit's label it is a node like any other:
// drawing a text makes it as tall as its last character, and its own anchor then moves it, so that an anchor
// of (0.5, 0.5) puts the middle of a centred text at its position. With the first anchor, the bottom-left
// corner, the text stands on its position.
#pragma once

#include "toolkit/PictureText.h"

class MiniGameImageLabelSprite : public PictureText {
public:
    static MiniGameImageLabelSprite* node() { return engine::make<MiniGameImageLabelSprite>(); }
    /// A number drawn at once, with digits named by `pattern`, such as "time_{}.png".
    static MiniGameImageLabelSprite* createNumber(std::string_view pattern, int number,
                                                  engine::Align alignment, float spacing = 0);

    /// Starts at the position, is centred on it or ends there. The width stays as it was; an empty text, or
    /// one without pictures, leaves the height too.
    void setTextWithSpace(std::string_view text, float spacing, engine::Align alignment);
};
