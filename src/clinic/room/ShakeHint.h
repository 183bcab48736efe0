// The bobbing picture that asks for a shake. It takes every touch until its owner removes it.
#pragma once

#include "engine/scene/Node.h"

enum class ShakeCaption { Below, Above };

/// In the middle of the design size.
engine::Node* createShakeHint(ShakeCaption caption);
