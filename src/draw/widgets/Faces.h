// The looks of the studio's buttons: a tile with pictures centred on it.
#pragma once

#include "draw/PenSettings.h"
#include "engine/scene/Sprite.h"

namespace PintraDraw {

/// Adds a picture `drop` points below the middle of a face.
engine::Sprite* addOverlay(engine::Sprite* face, std::string_view picture, float scale = 1, float drop = 0);

/// A tile with one icon.
engine::Sprite* faceWith(std::string_view tile, std::string_view icon, float scale = 1, float drop = 0);

/// A tile with a pen, parts of which take the pen's colours.
class PenFace : public engine::Sprite {
public:
    /// `lightScale` is that of the sparkles around the highlighter.
    PenFace(std::string_view tile, PenType type, float scale, float lightScale);

    void setColors(DoubleColor colors);

private:
    std::vector<engine::Sprite*> inFirstColor_;
    std::vector<engine::Sprite*> inSecondColor_;
};

} // namespace PintraDraw
