// The grid of one pen's colours.
#pragma once

#include "draw/PenSettings.h"
#include "draw/widgets/ChoiceControl.h"

namespace PintraDraw {

class DrawPensListLayer : public ChoiceControl {
public:
    /// It starts with the pencil's.
    static DrawPensListLayer* create(float width, float height) {
        return engine::make<DrawPensListLayer>(engine::Size{width, height});
    }
    explicit DrawPensListLayer(engine::Size size) : ChoiceControl(size) { loadButtons(); }

    PenType getPenType() const { return type_; }
    void setPenType(PenType type);

private:
    void loadButtons();

    PenType type_ = PenType::Pencil;
};

} // namespace PintraDraw
