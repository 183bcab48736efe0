// A row or a grid of buttons of which one is selected. A finger chooses as it comes down.
#pragma once

#include "draw/widgets/ZXMenuControlButton.h"

namespace PintraDraw {

/// Its anchor is in the middle.
class ChoiceControl : public engine::Node {
public:
    using Buttons = std::vector<ZXPlusControlButton*>;

    /// -1 until there is a selection.
    int getSelectedIndex() const { return selected_; }
    /// Changes the look without reporting.
    void setSelectedIndex(int index);
    /// Hears the choices that a finger makes. The callback may take the index.
    void setValueChangedSelector(engine::Callback<int> changed) { changed_ = std::move(changed); }

    const Buttons& getAllButtons() const { return buttons_; }

protected:
    explicit ChoiceControl(engine::Size size);

    /// Replaces the choices; none of the new ones is selected.
    void setAllButtons(Buttons buttons);
    /// Cuts the control into equal cells and fills them from the top left.
    void setLayout(int columns, int rows);

private:
    void choose(int index);

    Buttons buttons_;
    engine::Callback<int> changed_;
    int selected_ = -1;
};

} // namespace PintraDraw
