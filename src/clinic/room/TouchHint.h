// The flashing hand that invites a touch on the pet.
#pragma once

#include "engine/scene/Node.h"

/// It flashes until it is removed.
void addTouchHint(engine::Node* parent, engine::Point position);
