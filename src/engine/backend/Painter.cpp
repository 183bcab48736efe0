/*
 * Counts a painter's living surfaces through a weak pointer, so a surface may outlive its painter.
 */
#include "engine/backend/Painter.h"

namespace engine {

Surface::Surface(const Painter& painter) : painter_(painter.surfaces_) {
    ++*painter.surfaces_;
}

Surface::~Surface() {
    if (const auto count = painter_.lock())
        --*count;
}

} // namespace engine
