// The play scenes' warning that no video is ready, or that diamonds are short.
#pragma once

#include "toolkit/FramedDialog.h"

class WarningPopLayer : public FramedDialog {
public:
    static WarningPopLayer* create() { return engine::make<WarningPopLayer>(); }
    WarningPopLayer();

    /// Opens it to say that no video is ready. Both buttons close it.
    static WarningPopLayer* openNoVideo(engine::Node* parent);
    /// Opens it to say that diamonds are short. OK leads on to the get-diamonds pop-up. Both click as they
    /// close.
    static WarningPopLayer* openNotEnough(engine::Node* parent);

    // Each adds to what is there.

    void setPictureVideo() { addPicture("new/ui/ui_tkwz_2.png"); }
    void setPictureNotEnough() { addPicture("new/ui/ui_jbuz_9.png"); }
    /// Says that 50 coins were collected.
    void setPictureGet2() { addReward("new/ui/ui_tkwz_1.png"); }
    /// Offers 50 coins for a video.
    void setVideoTitle() { addReward("new/ui/ui_tkwz_3.png"); }
    /// One line of red text.
    void setTitle(std::string text) { addText(std::move(text), 20, 0.5f); }

private:
    void addPicture(std::string_view picture);
    void addReward(std::string_view picture);
    void addText(std::string text, float size, float across);
};
