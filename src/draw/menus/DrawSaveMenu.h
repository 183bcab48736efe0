// The "Save and share" panel, for a host to show. It only reports its buttons: the saving and the sharing are
// the host's work. The back key acts as the close button.
#pragma once

#include "draw/menus/StudioMenu.h"

namespace PintraDraw {

class DrawSaveMenu : public StudioMenu {
public:
    using Selector = engine::Callback<DrawSaveMenu*>;

    static DrawSaveMenu* create() { return engine::make<DrawSaveMenu>(); }
    DrawSaveMenu();

    void setCloseSelector(Selector selector) { closed_ = std::move(selector); }
    void setSaveToAlbumSelector(Selector selector) { album_ = std::move(selector); }
    void setShareToTwitterSelector(Selector selector) { twitter_ = std::move(selector); }
    void setShareToFacebookSelector(Selector selector) { facebook_ = std::move(selector); }
    void setShareWithMailSelector(Selector selector) { mail_ = std::move(selector); }

    void backKeyPressed() override { closeButtonPressedCallback(); }

private:
    /// `corner` is -1 or 1 each way, from the middle of the panel.
    void addShareButton(std::string_view icon, std::string_view name, engine::Point corner,
                        const Selector& selector);
    void closeButtonPressedCallback() override { closed_(this); }

    Selector closed_, album_, twitter_, facebook_, mail_;
};

} // namespace PintraDraw
