// What the studio's menus share: a panel with a title, stars and a close button, in a layer as large as the
// window. A menu reports to its owner, and never closes itself.
#pragma once

#include "draw/widgets/ZXSticker.h"
#include "engine/scene/Layer.h"

namespace PintraDraw {

class StudioMenu : public engine::Layer {
public:
    ZXSticker* getTitleSticker() const { return title_; }

protected:
    struct Frame {
        std::string_view picture;
        std::string_view title;
        float drop;                 ///< Of the panel, below the middle of the window.
        engine::Point closeInset;   ///< Of the close button, from the panel's top right corner.
        float titleDrop, starsDrop; ///< Below the panel's top edge.
    };

    explicit StudioMenu(const Frame& frame);

    engine::Sprite* panel() const { return panel_; }
    /// Shows the text of `key` in the device's language.
    void setTitle(std::string_view key);

    virtual void closeButtonPressedCallback() = 0;

private:
    engine::Sprite* panel_;
    ZXSticker* title_;
};

} // namespace PintraDraw
