/*
 * Builds a button and lays on it a logo sized by the button's width.
 */
#include "clinic/road/PortalButton.h"

#include "bridge/ZQSpread.h"
#include "toolkit/WQZibboSprite.h"

using namespace engine;

ControlButton* addPortalButton(Node* parent, ButtonPictures pictures, Place place, const PortalLogo& logo,
                               int z) {
    auto* button = addButton(parent, pictures, place, {parent, ZQSpread::openZibboUrl},
                             {.sound = kMainButtonSound, .z = z});
    // A radius of 0.9 on a button 100 wide gives 90, before the scale of 0.7.
    addAt(button, WQZibboSprite::create(logo.radius * button->width(), logo.startDelay), logo.centre)
        ->setScale(0.7f);
    return button;
}
