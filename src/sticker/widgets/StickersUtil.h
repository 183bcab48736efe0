// The toolkit's pieces under the sticker book's names, and the small things that its scenes share.
#pragma once

#include "engine/action/Action.h"
#include "toolkit/LayoutUtilities.h"
#include "toolkit/VXTouchableButton.h"
#include "toolkit/WQPopLayer.h"

namespace Sticker {

using StickersPopLayer = WQUI::WQPopLayer;
using StickersPopLayerCloseDelegate = PopLayerCloseDelegate;
using VXTouchableSprite = vx::VXTouchableButton;

struct StickersUtil : LayoutUtilities {
    /// Has the host announce the free package in `seconds`.
    static void sendLifeFullNotification(std::int64_t seconds);
};

inline constexpr std::string_view kNewMark = "stickers/ui/ui_newz.png";

/// The book's usual lettering.
engine::TextStyle comicStyle();
/// Grows to `scale` in `seconds` and shrinks back as long, for ever.
engine::Action pulse(float scale, float seconds = 0.5f);

/// Shows the banner, of the kind that the scene before asked for.
void showBanner();
void hideBanner();
/// Asks for the other kind of banner, and gives it 0.6 s to load before `leave` is called.
void leaveAfterBannerRequest(engine::Node* scene, engine::Callback<> leave);

} // namespace Sticker
