// The bar that fills as the collection grows.
#pragma once

#include "engine/effect/ProgressTimer.h"

namespace Sticker {

// Lays a progress timer over the middle of its own picture and turns a fraction into the timer's
// percentage, so 0.25 becomes 25.
class ProgressBar : public engine::Sprite {
public:
    static ProgressBar* create() { return engine::make<ProgressBar>(); }
    ProgressBar() : Sprite("stickers/ui/ui_jdt_1.png") { timer_->setPosition(size().center()); }

    engine::ProgressTimer* getProgressTimer() const { return timer_; }
    /// From 0 to 1.
    void setProgress(float fraction) { timer_->setPercentage(fraction * 100); }

    // The filling is a child with an opacity of its own, so it is set along with this one.
    void setOpacity(int opacity) override {
        Sprite::setOpacity(opacity);
        timer_->setOpacity(opacity);
    }

private:
    engine::ProgressTimer* timer_ = addChild(engine::ProgressTimer::create("stickers/ui/ui_jdt_2.png"));
};

} // namespace Sticker
