// The book's pop-ups, which are all about videos: a picture in a frame, with a close button and an OK button.
#pragma once

#include "toolkit/FramedDialog.h"

namespace Sticker {

class VideoPanel : public FramedDialog {
public:
    static VideoPanel* create(std::string_view picture) { return engine::make<VideoPanel>(picture); }
    explicit VideoPanel(std::string_view picture);

    /// Pops in over a veil that blocks the scene. Either button removes both, and OK then calls `accepted`.
    void popUp(engine::Node* parent, int z, engine::Callback<> accepted = {});
};

/// Says that no video is ready.
class STKwatchVideo : public VideoPanel {
public:
    static STKwatchVideo* create() { return engine::make<STKwatchVideo>(); }
    STKwatchVideo() : VideoPanel("stickers/ui/ui_jbbzjm_ts_2.png") {}

    engine::ControlButton* getclosevideoBtn() const { return getCancleButton(); }
    engine::ControlButton* getokvideoBtn() const { return getOKButton(); }
};

} // namespace Sticker
