/*
 * Builds one button for each colour in the current pen's palette, with a normal and a selected
 * face made from the same pictures. A change of pen stores the new type first, because the rebuild
 * reads it from there. The random-colour pen gets a single button instead.
 */
#include "draw/widgets/DrawPensListLayer.h"

#include "draw/widgets/Faces.h"

using namespace engine;

namespace PintraDraw {
namespace {

struct Swatch {
    std::string_view first, second; ///< The pictures that take each colour.
    float scale;
    float selectedDrop;
};

/// By pen type. The random-colour pen has no colours to choose from.
constexpr Swatch kSwatches[] = {
    {"draw_qbbc.png", {}, 1, 1},
    {"draw_scb.png", {}, 0.6f, 1},
    {"draw_sscb2.png", "draw_sscb1.png", 1, 2},
    {"draw_fbbc.png", {}, 1, 4},
};

Sprite* cellFace(const Swatch& swatch, DoubleColor colors, bool selected) {
    auto* face = Sprite::create(selected ? "draw_xzd.png" : "draw_xzd1.png");
    const float drop = selected ? swatch.selectedDrop : 0;
    // Goes in before the first colour's picture, which is therefore drawn over it.
    if (!swatch.second.empty())
        addOverlay(face, swatch.second, swatch.scale, drop)->setColor(colors.second);
    addOverlay(face, swatch.first, swatch.scale, drop)->setColor(colors.first);
    return face;
}

} // namespace

void DrawPensListLayer::setPenType(PenType type) {
    if (std::exchange(type_, type) != type)
        loadButtons();
}

void DrawPensListLayer::loadButtons() {
    // Must return before the lookup below, since the table has no entry for this pen.
    if (type_ == PenType::RandomColor) {
        setAllButtons({ZXPlusControlButton::create(Sprite::create("draw_cbd.png"), nullptr)});
        setLayout(1, 1);
        return;
    }
    const Swatch& swatch = kSwatches[indexOf(type_)];
    Buttons buttons;
    for (const DoubleColor colors : paletteOf(type_))
        buttons.push_back(
            ZXPlusControlButton::create(cellFace(swatch, colors, false), cellFace(swatch, colors, true)));
    setAllButtons(std::move(buttons));
    // Six columns by four rows, so 24 colours fill the grid.
    setLayout(6, 4);
}

} // namespace PintraDraw
