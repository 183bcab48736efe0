// Shows a child where to touch next on a map: a warm glow behind the place and a hand that taps at it. Both
// hang on the place, so they bob and shake with it, and they go when the mark moves on or is cleared.
#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

class NextPlaceMark {
public:
    /// The side to which the hand reaches away from the place. It leans towards open ground, so that it
    /// covers nothing but the place itself.
    enum class Lean { Left, Right };
    /// From under a tall place, over its own foot; or from the side of a small one that has others above and
    /// below it.
    enum class Reach { Below, Beside };

    /// The finger taps at the place on the side it leans to; `glowWidth` is in points. It leaves the place it
    /// was on, if another.
    void moveTo(engine::Node* place, Lean lean, Reach reach, float glowWidth);
    void clear();
    engine::Node* place() const { return place_; }

private:
    engine::Weak<engine::Node> place_, glow_, hand_;
};
