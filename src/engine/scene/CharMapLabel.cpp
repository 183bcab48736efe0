/*
 * Draws text by cutting one equal cell out of a grid picture for each `char`, so the label's width
 * is the byte count times the cell width.
 */
#include "engine/scene/CharMapLabel.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/PictureCache.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string_view text, std::string_view picture, Size cell, char first)
    : picture_(pictures().get(picture)), cell_(cell), first_(first) {
    setAnchor(anchor::center);
    setText(text);
}

void CharMapLabel::setText(std::string_view text) {
    text_ = text;
    setSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void CharMapLabel::draw(Canvas& canvas, const Transform& toCanvas) {
    if (!picture_ || cell_.isEmpty())
        return;
    // The allowance is for cells that were measured by dividing the picture.
    const int columns = static_cast<int>(picture_.rect.width / cell_.width + 0.01f);
    const int rows = std::max(1, static_cast<int>(picture_.rect.height / cell_.height + 0.01f));
    Rect area{{}, cell_};
    for (const char character : text_) {
        // With `first_` '0' and 4 columns, '6' has index 6 and comes from column 2 of row 1. A
        // cell wider than the picture makes `columns` 0, and this check then also prevents a
        // division by zero below.
        if (const int index = character - first_; index >= 0 && index < columns * rows) {
            const Rect source{picture_.rect.origin() + cell_.at(index % columns, index / columns), cell_};
            canvas.drawQuad(toCanvas, area, picture_.texture, source, tint());
        }
        area.x += cell_.width;
    }
}

} // namespace engine
