// A scrolling grid whose cells a delegate builds. A cell hangs from the top of its row.
#pragma once

#include "engine/widget/Widget.h"

class STKPopSrcollView;

class STKPopScrollViewDelegate : public virtual engine::Tracked {
public:
    virtual int numberOfCellInScrollView(STKPopSrcollView* view) = 0;
    virtual int numberOfCellInARow(STKPopSrcollView* view) = 0;
    /// The width is the margin at the top, and the height that at the bottom.
    virtual engine::Size numberOfScrollViewMargin(STKPopSrcollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(STKPopSrcollView* view) = 0;
    /// Builds a cell and adds it to the view's `content`. Null leaves the place empty.
    virtual engine::Node* nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) = 0;
};

class STKPopSrcollView : public engine::WidgetScrollView {
public:
    static STKPopSrcollView* create() { return engine::make<STKPopSrcollView>(); }
    /// A widget layer that holds a filled grid at `frame`.
    static engine::WidgetLayer* createInLayer(STKPopScrollViewDelegate* delegate, engine::Rect frame);
    /// Such a layer, over all but the bottom of the window. It hides the banner.
    static engine::WidgetLayer* showPopupScrollViewWithDelegate(STKPopScrollViewDelegate* delegate);

    void setGridDelegate(STKPopScrollViewDelegate* delegate) { gridDelegate_ = delegate; }
    /// Builds every cell anew, and shows the first row.
    void reloadData();

private:
    engine::Weak<STKPopScrollViewDelegate> gridDelegate_;
};

namespace Sticker {

/// A delegate whose grid keeps its shape, and which has only the cells left to build.
class FixedGrid : public STKPopScrollViewDelegate {
public:
    struct Shape {
        int count;
        int columns;
        engine::Size cell;
        float topMargin;
        float bottomMargin = 0;
    };

    explicit FixedGrid(const Shape& shape) : shape_(shape) {}

    int numberOfCellInScrollView(STKPopSrcollView*) override { return shape_.count; }
    int numberOfCellInARow(STKPopSrcollView*) override { return shape_.columns; }
    engine::Size numberOfScrollViewMargin(STKPopSrcollView*) override {
        return {shape_.topMargin, shape_.bottomMargin};
    }
    engine::Size sizeOfCellInScrollView(STKPopSrcollView*) override { return shape_.cell; }

private:
    Shape shape_;
};

} // namespace Sticker
