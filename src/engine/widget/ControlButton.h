// A button that takes its own touches, swallowing at priority 1, and reports each stage of a press.
//
//     auto* play = ControlButton::create("play.png", "play_pressed.png");
//     play->onTap({this, &Title::start});
#pragma once

#include "engine/widget/Control.h"
#include "engine/widget/Scale9Sprite.h"

namespace engine {

/// A cancelled press counts as `TouchUpOutside`. One that is disabled half way reports nothing more.
enum class ControlEvent { TouchDown, DragInside, DragOutside, TouchUpInside, TouchUpOutside };

/// It has the size of its first normal picture; `setSize` stretches the pictures as `Scale9Sprite`s.
class ControlButton : public Control {
public:
    static constexpr int kTouchPriority = 1;

    static ControlButton* create(std::string_view normal = {}, std::string_view pressed = {},
                                 std::string_view disabled = {}) {
        return make<ControlButton>(normal, pressed, disabled);
    }
    static ControlButton* create(Sprite* background) { return make<ControlButton>(background); }
    explicit ControlButton(std::string_view normal = {}, std::string_view pressed = {},
                           std::string_view disabled = {});
    explicit ControlButton(Sprite* background);

    /// Adds a callback, which may take the button.
    void on(ControlEvent event, Callback<Node*> callback);
    void onTap(Callback<Node*> callback) { on(ControlEvent::TouchUpInside, std::move(callback)); }

    /// Whether it is drawn a tenth larger while pressed, as it is at first. Its `scale` is not touched.
    void setZoomsOnTouch(bool zooms) { zooms_ = zooms; }
    /// Centres a label on it. A button without a size takes the label's, with a margin.
    void setTitle(Node* title);
    Node* title() const { return title_; }

    void setPicture(Look look, std::string_view picture) override;
    void setFace(Look look, Sprite* face) override;
    void setSize(Size size) override;
    void setOpacity(int opacity) override;
    void cancelPress() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void send(ControlEvent event);
    void drawWithChildren(Canvas& canvas, const Transform& toCanvas) override;

private:
    struct Listener {
        ControlEvent event;
        Callback<Node*> callback;
    };

    std::vector<Listener> listeners_;
    Ref<Node> title_;
    bool zooms_ = true;
};

} // namespace engine
