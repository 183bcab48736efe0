// Text cut from a picture that holds consecutive characters in equal cells. Its anchor is in the middle.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class CharMapLabel : public Node {
public:
    /// `first` is the character in the top-left cell. A character without a cell leaves a gap.
    static CharMapLabel* create(std::string_view text, std::string_view picture, Size cell, char first) {
        return make<CharMapLabel>(text, picture, cell, first);
    }
    CharMapLabel(std::string_view text, std::string_view picture, Size cell, char first);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Transform& toCanvas) override;

private:
    std::string text_;
    Picture picture_;
    Size cell_;
    char first_;
};

} // namespace engine
