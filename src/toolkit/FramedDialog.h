// The base of the framed pop-ups: a frame in the middle of the window, with a close button in its corner.
// By itself it only builds its controls. `openDialog` makes it modal and wires the close button:
//
//     auto* warning = openDialog<WarningPopLayer>(parent());
//     warning->setPictureNotEnough();
//     warning->closeOn(warning->getOKButton(), {this, &Room::offerDiamonds});
#pragma once

#include "toolkit/Build.h"
#include "toolkit/ZXPopLayer.h"

class FramedDialog : public engine::Layer {
public:
    explicit FramedDialog(std::string_view framePicture);

    engine::Sprite* frame() const { return frame_; }
    /// The close button.
    engine::ControlButton* getCancleButton() const { return cancelButton_; }
    /// Null in a dialog that has none.
    engine::ControlButton* getOKButton() const { return okButton_; }

    /// Shows it in a pop-up container under `parent`. Its close button closes it.
    void open(engine::Node* parent, int z = kPopUpZ);
    /// Closes the container that it is in.
    void close();
    /// It is in a container that is not closing.
    bool isOpen() const;
    /// A tap on the button closes the dialog, and then calls `then`.
    void closeOn(engine::ControlButton* button, engine::Callback<> then = {});
    /// What `close` plays; nothing at first.
    void setCloseSound(std::string_view sound) { closeSound_ = sound; }

    /// A button on the frame that works while the dialog is modal.
    engine::ControlButton* addFrameButton(ButtonPictures pictures, Place place, ButtonOptions options = {});

protected:
    void addCancelButton(ButtonPictures pictures, Place place = fraction(0.93, 0.93),
                         ButtonOptions options = {.z = 10});
    void addOKButton(ButtonPictures pictures, Place place = fraction(0.5, 0.2), ButtonOptions options = {});

private:
    PintraDraw::ZXPopLayer* container() const;

    engine::Sprite* frame_;
    engine::ControlButton* cancelButton_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
    std::string closeSound_;
};

template <class Dialog>
Dialog* openDialog(engine::Node* parent, int z = kPopUpZ) {
    auto* dialog = engine::make<Dialog>();
    dialog->open(parent, z);
    return dialog;
}
