// The button of the widget layer. It reports every stage of a press to one listener.
#pragma once

#include "engine/widget/Widget.h"

namespace engine {

/// A press is `Cancelled` when the finger lifts outside, or when the view around the button starts to scroll.
enum class WidgetEvent { Began, Moved, Ended, Cancelled };

class WidgetButton : public Widget {
public:
    static WidgetButton* create(std::string_view normal, std::string_view pressed = {},
                                std::string_view disabled = {}) {
        return make<WidgetButton>(normal, pressed, disabled);
    }
    explicit WidgetButton(std::string_view normal, std::string_view pressed = {},
                          std::string_view disabled = {});

    void onTouch(Callback<WidgetButton*, WidgetEvent> listener) { listener_ = std::move(listener); }
    /// Hears only `Ended`. The callback may take the button.
    void onTap(Callback<Node*> tapped) { tapped_ = std::move(tapped); }
    /// The touch that is being reported.
    const Touch& touch() const { return touch_; }

    void cancelPress() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    /// Tells the listeners.
    virtual void report(WidgetEvent event);
    void listenForInput(bool listening) override;

private:
    bool isInScrollView() const;

    Callback<WidgetButton*, WidgetEvent> listener_;
    Callback<Node*> tapped_;
    Touch touch_;
};

} // namespace engine
