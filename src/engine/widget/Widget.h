// The widget layer and its plain members. A widget differs from other nodes in one way: its children are
// placed from its anchor, not from its bottom-left corner. A position in percent is `parent->size().at(x,
// y)`.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Control.h"
#include "engine/widget/ScrollView.h"

namespace engine {

/// Holds widgets. They take their own touches, at priority 0, so only a touch on a widget is swallowed.
class WidgetLayer : public Layer {
public:
    static WidgetLayer* create() { return make<WidgetLayer>(); }
};

class Widget : public Control {
public:
    using Control::Control;

    Point childOrigin() const override { return size().at(anchor().x, anchor().y); }
};

/// A picture that takes no touch.
class WidgetImage : public Widget {
public:
    static WidgetImage* create(std::string_view picture) { return make<WidgetImage>(picture); }
    explicit WidgetImage(std::string_view picture) : Widget(picture) {}
};

/// Nothing is ever placed on a widget's text, so a plain label serves.
using WidgetLabel = Label;

/// A scroll view that swallows its touches, and shares them with the `WidgetButton`s in its `content()`.
class WidgetScrollView : public ScrollView {
public:
    static WidgetScrollView* create(Size size) { return make<WidgetScrollView>(size); }
    explicit WidgetScrollView(Size size = {}) : ScrollView(size) { setTouchMode(TouchMode::Swallowing); }
};

} // namespace engine
