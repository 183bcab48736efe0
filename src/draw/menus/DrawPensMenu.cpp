/*
 * Edits a private copy of the pen settings through a slider, a row of pens and a list of colours.
 * A choice of pen or colour updates the copy, redraws the controls through showSettings and then
 * reports to the owner. The slider takes a shorter path that refreshes only the width indicator.
 */
#include "draw/menus/DrawPensMenu.h"

#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {
namespace {

// In the order of PenType, because indexOf picks the entry. These are also the keys under which
// the title is translated.
constexpr std::string_view kPenNames[] = {"Pencil", "Highlighter", "Two-color pen", "Chalk", "Color Pen"};

// The line widths that the slider covers.
constexpr float kThinnest = 0.5f;
constexpr float kWidthRange = 2;

constexpr float kSliderY = 72;

} // namespace

DrawPensMenu::DrawPensMenu()
    : StudioMenu({.picture = "DrawResources/ui/draw_uibg3.png",
                  .title = kPenNames[0],
                  .drop = 35,
                  .closeInset = {15, 15},
                  .titleDrop = 34,
                  .starsDrop = 16}) {
    const float middle = panel()->width() / 2;

    slider_ = addAt(panel(), Slider::create({170, 37}, "draw_tan.png"), {middle - 28, kSliderY});
    slider_->setTouchPriority(priority::kPopUp);
    slider_->onChange({this, &DrawPensMenu::chooseWidth});
    indicator_ = addSprite(panel(), kRoundTip, {middle + 100, kSliderY});

    penTypes_ = addAt(panel(), DrawPenTypeSegmentedControl::create(), {middle, panel()->height() - 68});
    penTypes_->setValueChangedSelector({this, &DrawPensMenu::choosePen});

    colors_ = addAt(panel(), DrawPensListLayer::create(250, 210), kMiddle);
    colors_->setValueChangedSelector({this, &DrawPensMenu::chooseColor});
    // Has to come last, since it uses all the controls made above.
    showSettings();
}

void DrawPensMenu::setDataControl(const DataControl& settings) {
    settings_ = settings;
    showSettings();
}

void DrawPensMenu::showSettings() {
    setTitle(kPenNames[indexOf(settings_.type)]);
    penTypes_->setSelectedIndex(indexOf(settings_.type));
    for (const PenType type : kPenTypes)
        penTypes_->setPenColors(type, settings_.colorsOf(type));
    // The colour index counts within this pen's own palette, so the list is given the pen first.
    colors_->setPenType(settings_.type);
    colors_->setSelectedIndex(settings_.chosen().colorIndex);
    // Inverse of chooseWidth: a line of 1 tip puts the slider at (1 - 0.5) / 2 = 0.25.
    slider_->setValue((settings_.lineWidth() - kThinnest) / kWidthRange);
    indicator_->setScale(settings_.lineWidth());
}

void DrawPensMenu::chooseWidth(float value) {
    settings_.setLineWidth(kThinnest + value * kWidthRange);
    indicator_->setScale(settings_.lineWidth());
}

void DrawPensMenu::choosePen(int index) {
    settings_.type = kPenTypes[index];
    showSettings();
    changed_(this);
}

void DrawPensMenu::chooseColor(int index) {
    settings_.chosen().colorIndex = index;
    showSettings();
    // The owner hears of the change before the request to close, so it can read the settings while
    // the menu is still up.
    changed_(this);
    closed_(this);
}

} // namespace PintraDraw
