/*
 * Glides the dish and the three tools together between their home places and a spot far to the
 * side.
 */
#include "clinic/care/bath/WashingSet.h"

void WashingSet::putAway() const {
    Bathroom::glide(dish, {2.5, 0.1});
    soap->glideTo({2.5, 0.12});
    shower->glideTo({2.5, 0.16});
    towel->glideTo({2.5, 0.15});
}

void WashingSet::bringBack() const {
    Bathroom::glide(dish, kDish.place);
    // Just 0.02 above the dish, so that the soap lies in it.
    soap->glideTo({0.18, 0.12});
    shower->glideTo(kShowerPlace);
    towel->glideTo(kTowel.place);
}
