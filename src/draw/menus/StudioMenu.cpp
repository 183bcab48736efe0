/*
 * Builds the frame common to the studio's menus from the measurements that a derived menu passes
 * in. The sheets are loaded first, before any sprite is made. Panel and close button are both
 * children of the layer, with orders -999 and 999 to keep a derived menu's own children between
 * them.
 */
#include "draw/menus/StudioMenu.h"

#include "draw/ResourcesLoader.h"
#include "draw/widgets/StarsBar.h"
#include "draw/widgets/ZXMenuControlButton.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr Outline kTitleOutline{3, {107, 38, 10}, {3, -3}, {0, 0, 0, 51}};

Label* titleLabel(std::string_view key) {
    return Label::create(WQLanguages::curLanguages()->valueForString(key), {22, "ChalkboardSE-Bold"});
}

} // namespace

StudioMenu::StudioMenu(const Frame& frame) {
    ResourcesLoader::loadSheets();
    panel_ = addSprite(this, frame.picture, size().center() - Point{0, frame.drop}, -999);

    const Point top = panel_->size().at(0.5, 1);
    title_ = addAt(panel_, ZXSticker::create(titleLabel(frame.title), kTitleOutline),
                   top - Point{0, frame.titleDrop});
    addAt(panel_, StarsBar::create(), top - Point{0, frame.starsDrop});

    // Half the panel's size from its middle is its top right corner; an inset of {15, 5} then
    // moves the button 15 left and 5 down.
    const Point corner = panel_->position() + panel_->size().center();
    addAt(this, ZXMenuControlButton::create(Sprite::create("draw_gbbtn.png")), corner - frame.closeInset, 999)
        ->onTap({this, &StudioMenu::closeButtonPressedCallback});
}

void StudioMenu::setTitle(std::string_view key) {
    title_->setSprite(titleLabel(key));
}

} // namespace PintraDraw
