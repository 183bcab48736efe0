// What a scrolling grid of menu items, of class `View`, asks of the scene that fills it.
#pragma once

#include "toolkit/Build.h"

template <class View>
class GridSource : public virtual engine::Tracked {
public:
    virtual int numberOfCellInScrollView(View*) = 0;
    virtual int numberOfCellInARow(View*) = 0;
    virtual engine::Size sizeOfCellInScrollView(View*) = 0;
    virtual engine::MenuItem* itemInScrollViewAtIndex(View*, int index) = 0;

    /// Replaces the view's content with `menu`, holding all the items under one spare row, and scrolls to the
    /// top. Each item hangs from the top of its cell, moved by `shift`.
    GridLayout fill(View* view, engine::Menu* menu, engine::Point shift = {}) {
        const engine::Size cell = sizeOfCellInScrollView(view);
        const GridLayout grid{numberOfCellInScrollView(view), numberOfCellInARow(view), cell};
        view->content()->removeAllChildren();
        view->content()->addChild(menu);
        for (int index = 0; index < grid.count; ++index)
            addAt(menu, itemInScrollViewAtIndex(view, index), grid.cellTop(index) + shift)
                ->setAnchor(engine::anchor::top);
        view->setContentSize({view->width(), grid.height() + cell.height});
        view->scrollToTop();
        return grid;
    }
};
