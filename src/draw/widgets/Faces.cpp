/*
 * Builds button faces by laying pictures over the middle of a tile. A pen's face also remembers
 * which of its overlays take the first and the second colour, so it can be recoloured later
 * without being rebuilt.
 */
#include "draw/widgets/Faces.h"

#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {
namespace {

/// In drawing order. All but the body are white, to be coloured.
struct PenPictures {
    std::string_view first, second, body, light;
};

// Looked up by the pen type's index, so the entries must keep the order of `PenType`. An empty
// name means that the pen has no such layer.
constexpr PenPictures kPens[] = {
    {.first = "draw_qbicd.png", .body = "draw_qbic.png"},
    {.first = "draw_ygbicd.png", .body = "draw_ygbic.png", .light = "draw_ygbicg.png"},
    {.first = "draw_ssicd1.png", .second = "draw_ssicd2.png", .body = "draw_ssic.png"},
    {.first = "draw_fbicd.png", .body = "draw_fbic.png"},
    {.body = "draw_sbic.png"},
};

} // namespace

Sprite* addOverlay(Sprite* face, std::string_view picture, float scale, float drop) {
    // The y axis points up, so a positive drop is subtracted.
    auto* overlay = addSprite(face, picture, face->size().center() - Point{0, drop});
    overlay->setScale(scale);
    return overlay;
}

Sprite* faceWith(std::string_view tile, std::string_view icon, float scale, float drop) {
    auto* face = Sprite::create(tile);
    addOverlay(face, icon, scale, drop);
    return face;
}

PenFace::PenFace(std::string_view tile, PenType type, float scale, float lightScale) : Sprite(tile) {
    const PenPictures& pen = kPens[indexOf(type)];
    if (!pen.first.empty())
        inFirstColor_.push_back(addOverlay(this, pen.first, scale));
    if (!pen.second.empty())
        inSecondColor_.push_back(addOverlay(this, pen.second, scale));
    // Kept out of both lists, so the body holds its own colours when the pen is recoloured.
    addOverlay(this, pen.body, scale);
    if (!pen.light.empty())
        inFirstColor_.push_back(addOverlay(this, pen.light, lightScale));
}

void PenFace::setColors(DoubleColor colors) {
    for (Sprite* overlay : inFirstColor_)
        overlay->setColor(colors.first);
    for (Sprite* overlay : inSecondColor_)
        overlay->setColor(colors.second);
}

} // namespace PintraDraw
