// What the offers of a hall level and of a tool share. Their owner says what the buttons do.
#pragma once

#include "toolkit/FramedDialog.h"

class PriceDialog : public FramedDialog {
public:
    // Each adds to what is there.

    /// Shows what is on offer, over its price in coins.
    void setTitle(std::string_view picture, int price);
    /// Says that no video is ready.
    void setPictureVideo() { addMessage("new/ui/ui_jbbzjm_ts_2.png"); }
    void setPictureNotEnough() { addMessage("new/ui/ui_jbbzjm_ts.png"); }
    /// Says that coins were collected.
    void setPictureGet2() { addMessage("new/ui/ui_jbbzjm_ts_1.png"); }

protected:
    explicit PriceDialog(std::string_view framePicture);

private:
    void addMessage(std::string_view picture);
};
