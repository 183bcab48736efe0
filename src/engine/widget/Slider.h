// A thumb that a finger moves along a horizontal track, for a value from 0 to 1. It swallows at priority 1.
#pragma once

#include "engine/widget/Control.h"

namespace engine {

class Slider : public Control {
public:
    /// The track shows nothing: it is part of the picture behind the slider.
    static Slider* create(Size track, std::string_view thumb) { return make<Slider>(track, thumb); }
    Slider(Size track, std::string_view thumb);

    float value() const { return value_; }
    /// Moves the thumb without reporting.
    void setValue(float value);
    /// Hears the changes that a finger makes. The callback may take the value.
    void onChange(Callback<float> changed) { changed_ = std::move(changed); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

protected:
    Rect touchArea() const override;

private:
    Ref<Sprite> thumb_;
    Callback<float> changed_;
    float value_ = 0;
};

} // namespace engine
