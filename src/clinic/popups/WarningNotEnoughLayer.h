// The title bars' warning that diamonds or coins are short.
#pragma once

#include "toolkit/FramedDialog.h"

class WarningNotEnoughLayer : public FramedDialog {
public:
    static WarningNotEnoughLayer* create() { return engine::make<WarningNotEnoughLayer>(); }
    WarningNotEnoughLayer();

    /// Adds the picture that says what is short.
    void setTitle(std::string_view picture);
    /// Adds a block of text in the player's language.
    void setPicture(std::string_view key);
};
