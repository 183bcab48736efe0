/*
 * Translates the chosen pen and its remembered settings into palettes, line widths and brushes.
 * Stored widths are brush scales, while callers of lineWidth and setLineWidth deal in visible
 * widths, and spreadOf converts between the two. A palette is built anew for each call and
 * returned by value.
 */
#include "draw/PenSettings.h"

using namespace engine;

namespace PintraDraw {
namespace {

std::vector<DoubleColor> doubled(const std::vector<Color>& colors) {
    std::vector<DoubleColor> pairs;
    for (const Color color : colors)
        pairs.push_back({color, color});
    return pairs;
}

/// A line with a core is twice as wide as its brush's scale says.
float spreadOf(PenType type) {
    return type == PenType::Highlighter || type == PenType::TwoColor ? 2 : 1;
}

Brush* brushOf(PenType type, DoubleColor colors) {
    switch (type) {
    case PenType::Pencil: return make<NormalPen>(colors.first);
    case PenType::Highlighter: return make<LightPen>(colors.first);
    case PenType::TwoColor: return make<DoubleColorPen>(colors.first, colors.second);
    case PenType::Chalk: return make<ChalkPen>(colors.first);
    case PenType::RandomColor: break;
    }
    return make<RandomColorPen>();
}

} // namespace

std::vector<DoubleColor> paletteOf(PenType type) {
    const auto* tables = ResourcesLoader::instance();
    switch (type) {
    case PenType::Pencil: return doubled(tables->getNormalPenFiles());
    case PenType::Highlighter: return doubled(tables->getLightPenFiles());
    case PenType::TwoColor: return tables->getDoubleColorPenFiles();
    case PenType::Chalk: return doubled(tables->getChalkPenFiles());
    case PenType::RandomColor: break;
    }
    // The single entry keeps colour index 0 valid, so colorsOf works for this pen as for the
    // others.
    return doubled({colors::white});
}

float PenSettings::lineWidth() const {
    return chosen().width * spreadOf(type);
}

// Inverse of lineWidth: 2.5 tips are stored as 1.25 for the highlighter but as 2.5 for the pencil.
void PenSettings::setLineWidth(float tips) {
    chosen().width = tips / spreadOf(type);
}

Brush* PenSettings::makeBrush() const {
    Brush* brush = brushOf(type, colorsOf(type));
    // Takes the stored scale and not lineWidth(), which would count the doubling of a cored line
    // twice.
    brush->setScale(chosen().width);
    return brush;
}

} // namespace PintraDraw
