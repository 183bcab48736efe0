/*
 * Loops a sprite through a 0.5 second pause and two 0.3 second fades, starting fully transparent.
 */
#include "clinic/room/TouchHint.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

void addTouchHint(Node* parent, Point position) {
    auto* hint = addSprite(parent, "ui_ts.png", position);
    hint->setOpacity(0);
    hint->run(forever(sequence(delay(0.5f), fadeIn(0.3f), fadeOut(0.3f))));
}
