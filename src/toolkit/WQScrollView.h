// A full-screen pop-up that shows a catalogue as a scrolling grid of menu items, under a close button.
#pragma once

#include "engine/widget/ScrollView.h"
#include "toolkit/GridSource.h"
#include "toolkit/WQPopLayer.h"

class WQScrollView;

class WQScrollViewDelegate : public GridSource<WQScrollView> {
public:
    virtual void clickCloseButtonScrollView() = 0;
};

/// A menu that shares its touches.
class WQMenu : public engine::Menu {
public:
    static WQMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::make<WQMenu>(items);
    }
    explicit WQMenu(const std::vector<engine::MenuItem*>& items) : Menu(items) {
        setTouchMode(engine::TouchMode::Sharing);
    }
};

class WQScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    /// Adds it to the running scene.
    static WQUI::WQPopLayer* showPopupScrollViewWithDelegate(WQScrollViewDelegate* delegate);
    /// Closes the topmost one of the running scene, without telling its delegate.
    static void removePopScrollView();

    static WQScrollView* createWithSize(engine::Size size, engine::Node* container = nullptr) {
        return engine::make<WQScrollView>(size, container);
    }
    WQScrollView(engine::Size size, engine::Node* container);

    void setDelegate(WQScrollViewDelegate* delegate) { cells_ = delegate; }
    /// The items start at a tenth of their size.
    void reloadData();

    bool touchBegan(const engine::Touch& touch) override;
    /// The items work again.
    void touchEnded(const engine::Touch& touch) override;
    void scrollViewDidScroll(ScrollView*) override;

private:
    /// What the close button does.
    void removeScrollView();
    void shrinkAway();
    void removeCallFunc() { parent()->removeFromParent(); }

    engine::Weak<WQScrollViewDelegate> cells_;
    engine::Weak<WQMenu> itemsMenu_;
    float lastOffset_ = 0; ///< At the last report.
};
