// Turns one picture of a source into a plain SVG document that stands alone: rows repeated, values filled
// in, and everything it uses copied into it. Two pictures with the same document bake to the same bytes.
#pragma once

#include "bake/Library.h"

namespace bake {

struct Drawing {
    std::string svg;
    double width, height; ///< In design points.
};

Drawing expand(const Library& library, Element picture, const Scope& scope);

} // namespace bake
