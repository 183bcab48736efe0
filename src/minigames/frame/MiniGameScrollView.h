// A scrolling grid of cells. It chooses a cell itself, so that a drag that starts on one only scrolls.
#pragma once

#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"

class MiniGameScrollView;

class MiniGameScrollViewDelegate : public virtual engine::Tracked {
public:
    virtual int numberOfCellInScrollView(MiniGameScrollView*) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView*) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView*) = 0;
    virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) = 0;
};

class MiniGameScrollView : public engine::ScrollView {
public:
    /// Adds a window-sized grid to the running scene. A bar covers the top `covered` points of it.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate,
                                                          float covered);
    MiniGameScrollView(engine::Size size, MiniGameScrollViewDelegate* delegate, float covered);

    void reloadData();
    engine::MenuItem* getTouchMenuItem(const engine::Touch& touch) const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void press(engine::MenuItem* cell);

    engine::Weak<MiniGameScrollViewDelegate> cells_;
    engine::Weak<engine::Menu> menu_;
    engine::Weak<engine::MenuItem> pressed_;
    float covered_;
};
