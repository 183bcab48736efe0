// For a host that lets the player choose the background: a pure colour (0) or an image (1), and a third
// button that asks for the system's album without changing the choice.
#pragma once

#include "draw/widgets/ChoiceControl.h"

namespace PintraDraw {

class DrawBgTypeSegmentedControl : public ChoiceControl {
public:
    static DrawBgTypeSegmentedControl* create() { return engine::make<DrawBgTypeSegmentedControl>(); }
    DrawBgTypeSegmentedControl();

    void setSysAlbumCallSelector(engine::Callback<> callback) { albumAsked_ = std::move(callback); }

    ZXMenuControlButton* getPureColorButton() const { return getAllButtons()[0]; }
    ZXMenuControlButton* getImageButton() const { return getAllButtons()[1]; }
    ZXMenuControlButton* getSysAlbumButton() const { return album_; }

private:
    ZXMenuControlButton* album_;
    engine::Callback<> albumAsked_;
};

} // namespace PintraDraw
