/*
 * Lays four share buttons around the middle of the panel and ties each to a selector member that
 * the host fills in. A tap passes the menu itself to that selector.
 */
#include "draw/menus/DrawSaveMenu.h"

#include "draw/widgets/Faces.h"
#include "draw/widgets/ZXMenuControlButton.h"
#include "toolkit/Build.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

namespace PintraDraw {
namespace {

/// Half of the space between two buttons.
constexpr float kGap = 20;
constexpr Color kNameColor = Color::hex(0x4A2F45);

} // namespace

DrawSaveMenu::DrawSaveMenu()
    : StudioMenu({.picture = "DrawResources/ui/draw_uibg1.png",
                  .title = "Save and share",
                  .drop = 50,
                  .closeInset = {5, 5},
                  .titleDrop = 34,
                  .starsDrop = 4}) {
    // Needed for the back key to reach backKeyPressed.
    setKeypadEnabled(true);
    addShareButton("draw_fx1.png", "Album", {-1, 1}, album_);
    addShareButton("draw_fx2.png", "Twitter", {1, 1}, twitter_);
    addShareButton("draw_fx3.png", "Facebook", {-1, -1}, facebook_);
    addShareButton("draw_fx4.png", "Mail", {1, -1}, mail_);
}

void DrawSaveMenu::addShareButton(std::string_view icon, std::string_view name, Point corner,
                                  const Selector& selector) {
    auto* face = faceWith("draw_fxbg.png", icon);
    addLabel(face, WQLanguages::curLanguages()->valueForString(name), {14, "ArialMT"}, kNameColor,
             {face->width() / 2, -12});
    // The offset uses the face's width both ways: a face 80 wide sits 60 from the middle on each
    // axis. The lambda refers to the member itself, so a selector set after construction is the
    // one called; `selector` must therefore live as long as the button.
    addAt(this, ZXMenuControlButton::create(face), panel()->position() + corner * (kGap + face->width() / 2))
        ->onTap({this, [this, &selector] { selector(this); }});
}

} // namespace PintraDraw
