// Which pen is chosen, and the colour and width that each pen has been left with.
#pragma once

#include "draw/Brush.h"
#include "draw/ResourcesLoader.h"

#include <array>

namespace PintraDraw {

enum class PenType { Pencil, Highlighter, TwoColor, Chalk, RandomColor };

inline constexpr std::array kPenTypes{PenType::Pencil, PenType::Highlighter, PenType::TwoColor,
                                      PenType::Chalk, PenType::RandomColor};

constexpr int indexOf(PenType type) {
    return static_cast<int>(type);
}

/// The colours that a pen offers. A pen of one colour has it twice in each pair, and the random-colour pen
/// has a single white entry.
std::vector<DoubleColor> paletteOf(PenType type);

struct PenSettings {
    struct Pen {
        int colorIndex; ///< In the pen's own palette.
        float width;    ///< The brush's scale.
    };

    PenType type = PenType::Pencil;
    std::array<Pen, kPenTypes.size()> pens{{{3, 1}, {6, 0.5f}, {3, 0.5f}, {1, 1}, {0, 1}}};

    Pen& chosen() { return pens[indexOf(type)]; }
    const Pen& chosen() const { return pens[indexOf(type)]; }
    DoubleColor colorsOf(PenType pen) const { return paletteOf(pen)[pens[indexOf(pen)].colorIndex]; }

    /// How wide the chosen pen's line looks, in round tips: 0.5 to 2.5 for every pen.
    float lineWidth() const;
    void setLineWidth(float tips);

    Brush* makeBrush() const;
};

} // namespace PintraDraw
