// The bar at the bottom of the book's scenes: home, album and stickers. The sticker button wears a mark while
// there are new stickers.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widget/ControlButton.h"

namespace Sticker {

class ButtonTitleLayer : public engine::Layer {
public:
    static ButtonTitleLayer* create() { return engine::make<ButtonTitleLayer>(); }
    ButtonTitleLayer();

    engine::ControlButton* getHomebtn() const { return home_; }
    engine::ControlButton* getAlbumbtn() const { return album_; }
    engine::ControlButton* getStickersbtn() const { return stickers_; }
    /// The new mark.
    engine::Sprite* getspriteSticker() const { return newMark_; }

    /// The buttons answer as soon as they are touched. The one without a callback is lit, as the scene's own.
    void connect(engine::Callback<engine::Node*> home, engine::Callback<engine::Node*> album,
                 engine::Callback<engine::Node*> stickers);
    /// A mark that was not showing yet grows in from nothing.
    void refreshNewMark();

private:
    /// `column` is -1, 0 or 1.
    engine::ControlButton* addTab(int column);

    engine::ControlButton* home_ = addTab(-1);
    engine::ControlButton* album_ = addTab(0);
    engine::ControlButton* stickers_ = addTab(1);
    engine::Sprite* newMark_;
};

} // namespace Sticker
