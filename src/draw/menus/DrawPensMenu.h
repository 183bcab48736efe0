// Chooses the pen, its width and its colour. It works on a copy of the settings, which its owner reads back.
// Picking a colour asks for the menu to be closed.
#pragma once

#include "draw/menus/StudioMenu.h"
#include "draw/widgets/DrawPenTypeSegmentedControl.h"
#include "draw/widgets/DrawPensListLayer.h"
#include "engine/widget/Slider.h"

namespace PintraDraw {

class DrawPensMenu : public StudioMenu {
public:
    using DataControl = PenSettings;
    using Selector = engine::Callback<DrawPensMenu*>;

    static DrawPensMenu* create() { return engine::make<DrawPensMenu>(); }
    DrawPensMenu();

    const DataControl& getDataControl() const { return settings_; }
    void setDataControl(const DataControl& settings);

    /// Hears a change of pen or colour. A change of width is not reported.
    void setPenStyleChangedSelector(Selector selector) { changed_ = std::move(selector); }
    void setCloseSelector(Selector selector) { closed_ = std::move(selector); }

    DrawPenTypeSegmentedControl* getPenTypeSegmentedControl() const { return penTypes_; }
    DrawPensListLayer* getDrawPensListLayer() const { return colors_; }
    engine::Slider* getPenWidthSlider() const { return slider_; }
    engine::Sprite* getPenWidthIndicator() const { return indicator_; }

private:
    void showSettings();
    void chooseWidth(float value);
    void choosePen(int index);
    void chooseColor(int index);
    void closeButtonPressedCallback() override { closed_(this); }

    DataControl settings_;
    DrawPenTypeSegmentedControl* penTypes_;
    DrawPensListLayer* colors_;
    engine::Slider* slider_;
    engine::Sprite* indicator_;
    Selector changed_;
    Selector closed_;
};

} // namespace PintraDraw
