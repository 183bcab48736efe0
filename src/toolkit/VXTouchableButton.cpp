/*
 * Shifts the button by the finger's last step, in the parent's coordinates, before passing `Moved`
 * on.
 */
#include "toolkit/VXTouchableButton.h"

using namespace engine;

void vx::VXTouchableButton::report(WidgetEvent event) {
    if (event == WidgetEvent::Moved)
        setPosition(position() + toParent(touch().location) - toParent(touch().previous));
    else if (event == WidgetEvent::Cancelled)
        WidgetButton::report(WidgetEvent::Ended);
    WidgetButton::report(event);
}
