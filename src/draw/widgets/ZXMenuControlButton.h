// The buttons of the studio's menus.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"
#include "toolkit/TouchPriority.h"

/// A control button that works inside a pop layer.
class ZXMenuControlButton : public engine::ControlButton {
public:
    static ZXMenuControlButton* create(engine::Sprite* background = nullptr) {
        return engine::make<ZXMenuControlButton>(background);
    }
    static ZXMenuControlButton* create(engine::Node* label, engine::Sprite* background) {
        auto* button = create(background);
        button->setTitle(label);
        return button;
    }
    static ZXMenuControlButton* create(std::string title, std::string font, float size) {
        return create(engine::Label::create(std::move(title), {size, std::move(font)}), nullptr);
    }

    explicit ZXMenuControlButton(engine::Sprite* background) : ControlButton(background) {
        setTouchPriority(priority::kPopUp);
    }
};

namespace PintraDraw {

/// One of several choices. It is selected by being disabled, which also ends the press that chose it.
class ZXPlusControlButton : public ZXMenuControlButton {
public:
    /// Without a `selected` face it always shows the normal one.
    static ZXPlusControlButton* create(engine::Sprite* normal, engine::Sprite* selected) {
        return engine::make<ZXPlusControlButton>(normal, selected);
    }
    ZXPlusControlButton(engine::Sprite* normal, engine::Sprite* selected) : ZXMenuControlButton(normal) {
        setFace(engine::Look::Disabled, selected);
        setZoomsOnTouch(false);
    }
};

} // namespace PintraDraw
