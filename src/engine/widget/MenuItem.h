// A picture button that works through the `Menu` that holds it.
#pragma once

#include "engine/widget/Control.h"

namespace engine {

class MenuItem : public Control {
public:
    /// The callback may take the item. An empty name stands for the normal picture.
    static MenuItem* create(std::string_view normal, std::string_view pressed, Callback<Node*> tapped) {
        return create(normal, pressed, {}, std::move(tapped));
    }
    static MenuItem* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                            Callback<Node*> tapped) {
        return make<MenuItem>(normal, pressed, disabled, std::move(tapped));
    }
    MenuItem(std::string_view normal, std::string_view pressed, std::string_view disabled,
             Callback<Node*> tapped = {})
        : Control(normal, pressed, disabled), tapped_(std::move(tapped)) {}

    void onTap(Callback<Node*> tapped) { tapped_ = std::move(tapped); }
    /// Does what a tap does, unless it is disabled.
    void activate() {
        if (isEnabled())
            tapped_(this);
    }

private:
    Callback<Node*> tapped_;
};

} // namespace engine
