// Chooses a stamp. Picking one asks for the menu to be closed.
#pragma once

#include "draw/menus/StudioMenu.h"
#include "draw/widgets/DrawStampsListLayer.h"

namespace PintraDraw {

class DrawStampsMenu : public StudioMenu {
public:
    using Selector = engine::Callback<DrawStampsMenu*>;

    static DrawStampsMenu* create() { return engine::make<DrawStampsMenu>(); }
    DrawStampsMenu();

    int getSelectedIndex() const { return list_->getSelectedIndex(); }
    /// Changes the look without reporting.
    void setSelectedIndex(int index) { list_->setSelectedIndex(index); }

    void setStampChangedSelector(Selector selector) { changed_ = std::move(selector); }
    void setCloseSelector(Selector selector) { closed_ = std::move(selector); }

    DrawStampsListLayer* getDrawStampsListLayer() const { return list_; }

private:
    void chooseStamp();
    void closeButtonPressedCallback() override { closed_(this); }

    DrawStampsListLayer* list_;
    Selector changed_;
    Selector closed_;
};

} // namespace PintraDraw
