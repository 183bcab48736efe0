/*
 * Works out which scenes show at a moment of a transition, how far each is shifted and how dark it
 * is.
 */
#include "engine/action/Transition.h"

#include "engine/action/Easing.h"

namespace engine {

Transition::Look Transition::at(float progress) const {
    if (kind == Kind::Fade)
        return {.showsOld = progress < 0.5f,
                .showsNew = progress >= 0.5f,
                .darkness = 1 - std::abs(2 * progress - 1)};

    // In the order of Edge, which indexes it.
    constexpr Point beyondEdge[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Point start = beyondEdge[static_cast<int>(from)];
    // From the left, start is (-1, 0) and moved grows from zero to (1, 0), so the new scene ends
    // at no offset.
    const Point moved = -start * ease::out(2)(progress);
    return {.oldOffset = kind == Kind::SlideIn ? moved : Point{}, .newOffset = start + moved};
}

} // namespace engine
