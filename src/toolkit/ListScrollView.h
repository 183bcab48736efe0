// A scrolling grid of widgets, and the widget layer that holds it.
#pragma once

#include "engine/widget/Widget.h"

namespace vx {

class ListScrollView;

class ListScrollViewInterface : public virtual engine::Tracked {
public:
    /// Room above and below the grid.
    struct Margins {
        float top = 0;
        float bottom = 0;
    };

    virtual int numberOfItems(ListScrollView*) = 0;
    virtual int numberOfItemsInRow(ListScrollView*) = 0;
    virtual Margins marginsOfList(ListScrollView*) = 0;
    virtual engine::Size sizeOfItem(ListScrollView*) = 0;
    /// Adds the item to the view's `content()`; the view only places it. Null leaves the cell empty.
    virtual engine::Widget* itemAtIndex(ListScrollView*, int index) = 0;
};

using UILayer = engine::WidgetLayer;

class ListScrollView : public engine::WidgetScrollView {
public:
    static ListScrollView* create() { return engine::make<ListScrollView>(); }
    /// A filled list in a layer, which the caller adds to its scene.
    static UILayer* showListScrollView(ListScrollViewInterface* items, engine::Size size);

    void setInterface(ListScrollViewInterface* items) { items_ = items; }
    void reloadData();

private:
    engine::Weak<ListScrollViewInterface> items_;
};

} // namespace vx
