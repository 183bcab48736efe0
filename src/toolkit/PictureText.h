// The row of pictures, one a character, that the labels drawn without a font lay their text in. The
// toolkit's label and the mini games' differ in what their own anchor and size do; the row is the same.
#pragma once

#include "engine/scene/Label.h"

#include <map>

class PictureText : public engine::Node {
public:
    /// The picture is a file, or a frame of a sprite sheet. A character without one is skipped.
    void mapTextWithImageName(char character, std::string picture) {
        pictures_[character] = std::move(picture);
    }
    /// Maps the ten digits; each takes the place of the "{}" in `pattern`.
    void mapDigits(std::string_view pattern);

    std::string_view shownText() const override { return text_; }

protected:
    const std::string& text() const { return text_; }
    /// Replaces the children with the characters' sprites, each given `glyphAnchor`, in a row that starts at
    /// the origin, is centred on it or ends there. The row is as wide as the pictures and a space after each.
    /// The pictures are taken to be equally wide.
    void layOut(std::string_view text, float space, engine::Align alignment, engine::Point glyphAnchor);

private:
    std::map<char, std::string> pictures_;
    std::string text_;
};
