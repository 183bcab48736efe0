// The bobbing picture that asks for a shake. It takes every touch until its owner removes it.
#pragma once

#include "engine/scene/Node.h"

enum class ShakeCaption { Below, Above };

/// The phone and its caption, laid out as the rooms lay them out and scaled down, never up, so that they and
/// the phone's bob stay inside `free`, in the middle of it. `free` is in the coordinates of the hint's
/// parent.
engine::Node* createShakeHint(ShakeCaption caption, const engine::Rect& free);

/// The taller of the band from `floor` up to `chin` and the one from `headTop` up to the title bar, less a
/// margin at the sides: the room that a hint has beside the pet's face. In window points from the bottom
/// left.
engine::Rect bandBesideFace(float floor, float chin, float headTop);
