/*
 * Keeps one button of a set selected by disabling it and enabling the rest. Touches go through
 * choose, which reports, while code calls setSelectedIndex, which does not.
 */
#include "draw/widgets/ChoiceControl.h"

#include "toolkit/Layout.h"

using namespace engine;

namespace PintraDraw {

ChoiceControl::ChoiceControl(Size size) {
    setSize(size);
    setAnchor(anchor::center);
}

void ChoiceControl::setSelectedIndex(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setEnabled(i != index);
}

void ChoiceControl::setAllButtons(Buttons buttons) {
    for (Node* old : std::exchange(buttons_, std::move(buttons)))
        old->removeFromParent();
    // The old index would refer to a button that is gone.
    selected_ = -1;
    for (int i = 0; i < std::ssize(buttons_); ++i)
        addChild(buttons_[i])->on(ControlEvent::TouchDown, {this, [this, i] { choose(i); }});
}

void ChoiceControl::setLayout(int columns, int rows) {
    const GridLayout grid{columns * rows, columns, {width() / columns, height() / rows}};
    // Half a cell down from the top middle is the cell's centre.
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setPosition(grid.cellTop(i) - grid.cell.at(0, 0.5));
}

void ChoiceControl::choose(int index) {
    // Selects first, so a callback that asks for the index gets the new one.
    setSelectedIndex(index);
    changed_(index);
}

} // namespace PintraDraw
