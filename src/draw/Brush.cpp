/*
 * Turns each brush's settings into a list of tips, rebuilt on every call.
 * `DrawPenCanvas::setBrush` reads the list once and makes a sprite from each tip, so a later
 * change to a brush does not reach the canvas by itself.
 */
#include "draw/Brush.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr std::string_view kGrainyTip = "DrawResources/brush/pen_brush_2.png";
constexpr std::string_view kGlowTip = "DrawResources/brush/pen_brush_3.png";
constexpr std::string_view kSoftTip = "DrawResources/brush/pen_brush_4.png";

/// One stamp is all but invisible; the dozens that overlap along a line add up to the glow.
constexpr int kGlowOpacity = 8;

} // namespace

std::vector<Tip> NormalPen::tips() const {
    return {{kRoundTip, getColor()}};
}

std::vector<Tip> ChalkPen::tips() const {
    return {{kGrainyTip, getColor()}};
}

std::vector<Tip> LightPen::tips() const {
    return {{kSoftTip, main_},
            {kGlowTip, shadow_.withAlpha(kGlowOpacity)},
            {.picture = kRoundTip, .tint = center_, .onTop = true}};
}

std::vector<Tip> DoubleColorPen::tips() const {
    // At twice the scale, the outer dot leaves a rim half the inner width on either side.
    return {{.picture = kRoundTip, .tint = outside_, .scale = 2},
            {.picture = kRoundTip, .tint = inside_, .onTop = true}};
}

std::vector<Tip> RandomColorPen::tips() const {
    return {{kRoundTip}};
}

std::vector<Tip> Stamp::tips() const {
    // The view points into `fileName_`, so it holds only while the stamp lives and keeps this
    // name.
    return {{fileName_}};
}

std::vector<Tip> Eraser::tips() const {
    return {{.picture = kRoundTip, .blend = Blend::Erase}};
}

} // namespace PintraDraw
