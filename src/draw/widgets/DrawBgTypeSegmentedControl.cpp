/*
 * Joins two selectable segments and a separate album button into one strip. The album button is
 * not among the buttons given to setAllButtons, so tapping it neither changes the selection nor
 * reports one.
 */
#include "draw/widgets/DrawBgTypeSegmentedControl.h"

#include "draw/widgets/Faces.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr float kRestingScale = 0.8f;

ZXPlusControlButton* segment(std::string_view tile, std::string_view selectedTile, std::string_view icon) {
    return ZXPlusControlButton::create(faceWith(tile, icon, kRestingScale), faceWith(selectedTile, icon));
}

} // namespace

DrawBgTypeSegmentedControl::DrawBgTypeSegmentedControl() : ChoiceControl({266, 54}) {
    ResourcesLoader::loadSheets();
    setAllButtons({segment("draw_ui2z.png", "draw_ui2zd.png", "draw_xzic1.png"),
                   segment("draw_ui2zj.png", "draw_ui2zjd.png", "draw_xzic2.png")});
    setSelectedIndex(0);

    album_ =
        addChild(ZXMenuControlButton::create(faceWith("draw_ui2y.png", "draw_xzic3.png", kRestingScale)));
    album_->setFace(Look::Pressed, faceWith("draw_ui2yd.png", "draw_xzic3.png"));
    // The pressed face already shows the icon larger, at full size instead of 0.8.
    album_->setZoomsOnTouch(false);
    album_->onTap({this, [this] { albumAsked_(); }});

    // With the anchor on the left, each x is a left edge, which splits the width of 266 into near
    // thirds.
    for (const auto& [button, x] :
         {std::pair{getPureColorButton(), 0}, {getImageButton(), 89}, {album_, 177}}) {
        button->setAnchor(anchor::left);
        button->setPosition({x, height() / 2});
    }
}

} // namespace PintraDraw
