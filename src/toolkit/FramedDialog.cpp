/*
 * Puts a framed dialog into a modal container and takes it out again. The dialog keeps no open
 * flag: its state is read from its parent, so opening, closing and `isOpen` all depend on the
 * container being the direct parent.
 */
#include "toolkit/FramedDialog.h"

#include "engine/io/Audio.h"

using namespace engine;

FramedDialog::FramedDialog(std::string_view framePicture) : frame_(addSprite(this, framePicture, kMiddle)) {}

void FramedDialog::open(Node* parent, int z) {
    openPopUp(parent, this, z);
    if (cancelButton_)
        closeOn(cancelButton_);
}

void FramedDialog::close() {
    // A second tap during the closing animation ends here, so the sound and the closing do not
    // start again.
    if (!isOpen())
        return;
    if (!closeSound_.empty())
        audio().playEffect(closeSound_);
    container()->close();
}

bool FramedDialog::isOpen() const {
    return container() && !container()->isClosing();
}

void FramedDialog::closeOn(ControlButton* button, Callback<> then) {
    button->onTap({this, [this, then] {
                       close();
                       then();
                   }});
}

ControlButton* FramedDialog::addFrameButton(ButtonPictures pictures, Place place, ButtonOptions options) {
    // A priority chosen by the caller wins; otherwise the button gets the one that works inside a
    // pop-up.
    options.priority = options.priority.value_or(priority::kPopUp);
    return addButton(frame_, pictures, place, {}, options);
}

void FramedDialog::addCancelButton(ButtonPictures pictures, Place place, ButtonOptions options) {
    cancelButton_ = addFrameButton(pictures, place, options);
}

void FramedDialog::addOKButton(ButtonPictures pictures, Place place, ButtonOptions options) {
    okButton_ = addFrameButton(pictures, place, options);
}

// Null while the dialog has no parent or sits in some other kind of node, which `isOpen` reads as
// not open.
PintraDraw::ZXPopLayer* FramedDialog::container() const {
    return dynamic_cast<PintraDraw::ZXPopLayer*>(parent());
}
