// The button that opens the maker's portal, with the logo's letters in an arc over it.
#pragma once

#include "toolkit/Build.h"

struct PortalLogo {
    float radius;     ///< In widths of the button.
    float startDelay; ///< Seconds.
    Place centre = kMiddle;
};

engine::ControlButton* addPortalButton(engine::Node* parent, ButtonPictures pictures, Place place,
                                       const PortalLogo& logo, int z = 0);
