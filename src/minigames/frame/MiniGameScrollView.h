// A scrolling grid of cells. It chooses a cell itself, so that a drag that starts on one only scrolls.
#pragma once

#include "engine/widget/ScrollView.h"
#include "toolkit/GridSource.h"

class MiniGameScrollView;
using MiniGameScrollViewDelegate = GridSource<MiniGameScrollView>;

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
