/*
 * Puts a list of stamps in the shared panel and turns a pick into two reports, first the change
 * and then the request to close. The owner reads the pick through getSelectedIndex, as the
 * callbacks carry only the menu.
 */
#include "draw/menus/DrawStampsMenu.h"

#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {

DrawStampsMenu::DrawStampsMenu()
    : StudioMenu({.picture = "DrawResources/ui/draw_uibg2.png",
                  .title = "Stamp",
                  .drop = 40,
                  .closeInset = {15, 5},
                  .titleDrop = 22,
                  .starsDrop = 4}),
      list_(addAt(panel(), DrawStampsListLayer::create(260, 280), panel()->size().center() + Point{0, 6})) {
    list_->setValueChangedSelector({this, &DrawStampsMenu::chooseStamp});
}

void DrawStampsMenu::chooseStamp() {
    changed_(this);
    closed_(this);
}

} // namespace PintraDraw
