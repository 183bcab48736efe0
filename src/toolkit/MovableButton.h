// A control button that can be dragged. It moves before it reports, so a listener sees its new place.
#pragma once

#include "engine/widget/ControlButton.h"

namespace Pintra {

class MovableButton : public engine::ControlButton {
public:
    static MovableButton* create(std::string_view picture) { return engine::make<MovableButton>(picture); }
    static MovableButton* create(engine::Sprite* background) {
        return engine::make<MovableButton>(background);
    }
    static MovableButton* create(std::string title, std::string font, float fontSize);
    using ControlButton::ControlButton;

    /// False at first.
    bool getMovable() const { return movable_; }
    void setMovable(bool movable) { movable_ = movable; }
    /// While true, it no longer follows the finger that holds it. The next touch clears it.
    bool getEndTouching() const { return endTouching_; }
    void setEndTouching(bool ended) { endTouching_ = ended; }

    /// Listens to a whole drag, wherever the finger goes.
    void onDrag(engine::Callback<engine::Node*> began, engine::Callback<engine::Node*> moved,
                engine::Callback<engine::Node*> ended);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;

private:
    engine::Point grabOffset_;
    bool movable_ = false;
    bool endTouching_ = false;
};

} // namespace Pintra
