/*
 * Gives each pen a segment with a resting and a selected face, both of which show the pen in its
 * current colours. Segments stand in the order of PenType, so the index reported by the base class
 * converts directly to a pen.
 */
#include "draw/widgets/DrawPenTypeSegmentedControl.h"

using namespace engine;

namespace PintraDraw {
namespace {

struct Segment {
    float x;
    std::string_view tile, selectedTile;
};

constexpr Segment kSegments[] = {
    {27, "draw_uiz.png", "draw_uizd.png"},    {80, "draw_uizj.png", "draw_uizjd.png"},
    {132, "draw_uizj.png", "draw_uizjd.png"}, {184, "draw_uizj.png", "draw_uizjd.png"},
    {237, "draw_uiy.png", "draw_uiyd.png"},
};

constexpr float kRestingScale = 0.58f;
constexpr float kSelectedScale = 0.82f;

} // namespace

DrawPenTypeSegmentedControl::DrawPenTypeSegmentedControl() : ChoiceControl({264, 54}) {
    Buttons buttons;
    for (const PenType type : kPenTypes) {
        const auto& [x, tile, selectedTile] = kSegments[indexOf(type)];
        auto* normal = make<PenFace>(tile, type, kRestingScale, kRestingScale);
        auto* selected = make<PenFace>(selectedTile, type, kSelectedScale, kRestingScale);
        // Positions come from the table, so setLayout is not called.
        buttons.emplace_back(ZXPlusControlButton::create(normal, selected))->setPosition({x, height() / 2});
    }
    setAllButtons(std::move(buttons));
    setSelectedIndex(0);
}

// Colours both faces, so the pen keeps its colours when selection switches them. The cast relies
// on the constructor having made both as PenFace.
void DrawPenTypeSegmentedControl::setPenColors(PenType type, DoubleColor colors) {
    for (const Look look : {Look::Normal, Look::Disabled})
        static_cast<PenFace*>(getAllButtons()[indexOf(type)]->face(look))->setColors(colors);
}

} // namespace PintraDraw
