// A widget button that follows the finger while it is pressed. Listen with `onTouch`: a cancelled press
// reports `Ended` and then `Cancelled`. The sticker book's draggable sticker is this class too.
#pragma once

#include "engine/widget/WidgetButton.h"

namespace vx {

class VXTouchableButton : public engine::WidgetButton {
public:
    static VXTouchableButton* create(std::string_view picture) {
        return engine::make<VXTouchableButton>(picture);
    }
    explicit VXTouchableButton(std::string_view picture) : WidgetButton(picture) {}

    void addTouchEventListener(engine::Callback<WidgetButton*, engine::WidgetEvent> listener) {
        onTouch(std::move(listener));
    }

protected:
    void report(engine::WidgetEvent event) override;
};

} // namespace vx
