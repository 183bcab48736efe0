// The bobbing picture that asks for a shake. It takes every touch until its owner removes it.
#pragma once

#include "engine/scene/Node.h"

enum class ShakeCaption { Below, Above };

/// The phone in the middle of the design frame, bobbing, with its caption above or below it. The hint is
/// modal, so it may cover the pet.
engine::Node* createShakeHint(ShakeCaption caption);
