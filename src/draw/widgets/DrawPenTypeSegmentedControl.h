// The row of the five pens, in the order of `PenType`, each in its current colour.
#pragma once

#include "draw/widgets/ChoiceControl.h"
#include "draw/widgets/Faces.h"

namespace PintraDraw {

class DrawPenTypeSegmentedControl : public ChoiceControl {
public:
    static DrawPenTypeSegmentedControl* create() { return engine::make<DrawPenTypeSegmentedControl>(); }
    DrawPenTypeSegmentedControl();

    void setPenColors(PenType type, DoubleColor colors);
};

} // namespace PintraDraw
