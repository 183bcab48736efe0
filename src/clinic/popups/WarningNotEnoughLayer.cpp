/*
 * Makes the frame and its two buttons; the opener then adds the title picture and the text. Both
 * setters add a new child, so a second call would draw over the first.
 */
#include "clinic/popups/WarningNotEnoughLayer.h"

#include "toolkit/WQLanguages.h"

using namespace engine;

WarningNotEnoughLayer::WarningNotEnoughLayer() : FramedDialog("new/ui/ui_btk.png") {
    addCancelButton({"new/ui/ui_gb_1.png", "new/ui/ui_gb_2.png"}, fraction(0.93, 0.93), {});
    addOKButton({"new/ui/ui_jbbzjm_ok_1.png", "new/ui/ui_jbbzjm_ok_2.png"});
}

void WarningNotEnoughLayer::setTitle(std::string_view picture) {
    addSprite(frame(), picture, fraction(0.5, 0.6), 100);
}

void WarningNotEnoughLayer::setPicture(std::string_view key) {
    const TextStyle style{.size = 18, .font = "NTAILUB.TTF", .box = {200, 250}, .align = Align::Left};
    auto* text = addLabel(frame(), WQLanguages::curLanguages()->valueForString(key), style, {111, 43, 43},
                          fraction(0.2, 0.75), 100);
    // With this anchor the block hangs down and to the right from its position, whatever the
    // text's length.
    text->setAnchor(anchor::topLeft);
}
