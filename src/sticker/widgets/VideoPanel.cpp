/*
 * Puts a picture and two buttons in a frame, and on popUp makes the panel a child of a veil layer,
 * so that closing the veil takes the panel away too.
 */
#include "sticker/widgets/VideoPanel.h"

#include "engine/action/Actions.h"
#include "sticker/widgets/StickersUtil.h"

using namespace engine;

namespace Sticker {

VideoPanel::VideoPanel(std::string_view picture) : FramedDialog("stickers/ui/ui_bjbd_1.png") {
    addCancelButton({"stickers/ui/ui_gbt.png"}, fraction(1, 1), {.zooms = true});
    ControlButton* close = getCancleButton();
    // Shifts the button in from the corner by 23% of its width and 16% of its height.
    close->setPosition(close->position() - close->size().at(0.23, 0.16));
    addSprite(frame(), picture, fraction(0.5, 0.6));
    addOKButton({"stickers/ui/ui_jbbzjm_ok_1.png"}, fraction(0.5, 0.18), {.zooms = true});
}

void VideoPanel::popUp(Node* parent, int z, Callback<> accepted) {
    auto* veil = parent->addChild(StickersPopLayer::createBlocking(125), z);
    veil->addChild(this, 10);
    for (ControlButton* button : {getCancleButton(), getOKButton()})
        button->onTap({veil, &StickersPopLayer::goBackCallBack});
    // This is OK's second tap handler, beside the one that closes the veil.
    getOKButton()->onTap({this, [accepted] { accepted(); }});
    setScale(0);
    run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
}

} // namespace Sticker
