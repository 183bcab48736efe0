// What menu items, buttons and widgets share: a picture for each look, and the rule for taking a touch.
#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace engine {

enum class Look { Normal, Pressed, Disabled };

/// Its anchor is in the middle. Its pictures are centred on it, under its children, and take its colour and
/// opacity. A look without a picture shows the normal one.
class Control : public Node {
public:
    /// Empty names are left out.
    explicit Control(std::string_view normal = {}, std::string_view pressed = {},
                     std::string_view disabled = {});

    /// The control takes the size of the normal picture.
    virtual void setPicture(Look look, std::string_view picture);
    /// For a picture that carries others.
    virtual void setFace(Look look, Sprite* face);
    /// Null if the look has no picture of its own.
    Sprite* face(Look look) const { return faces_[static_cast<int>(look)]; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Shows the pressed look, even while it is disabled.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    /// While it is not bright it has the disabled look, and still takes touches.
    void setBright(bool bright);

    /// Whether a touch at this world point is its own: it is enabled, shown, and not clipped away there.
    bool accepts(Point world) const;
    /// Gives up the press in progress as if the finger had slid off. A view calls it when it starts to
    /// scroll.
    virtual void cancelPress() { endPress(); }

    void setTouchEnabled(bool enabled) override;
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

protected:
    /// Starts a press if the touch is its own. A second finger takes over from the first.
    bool beginPress(const Touch& touch);
    /// False once the press is over: the control was disabled, left the stage or got another finger.
    bool isPressedBy(const Touch& touch) const { return finger_ == touch.finger; }
    /// False if there was no press.
    bool endPress();

    virtual Rect touchArea() const { return {{}, size()}; }
    void listenForInput(bool listening) override;

private:
    void showLook();

    Ref<Node> holder_;
    std::array<Ref<Sprite>, 3> faces_;
    std::optional<int> finger_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool bright_ = true;
};

} // namespace engine
