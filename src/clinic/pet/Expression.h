// The movements of a pet's face, as lists of pictures.
#pragma once

#include "engine/action/Action.h"
#include "state/PetKind.h"

#include <string>

enum class Expression {
    Blink,    ///< Ends at rest.
    ShutEyes, ///< Ends with the eyes shut.
    Smile,    ///< Ends at rest.
    Laugh,    ///< Ends laughing.
    Unhappy,  ///< Ends unhappy.
    Sulk,     ///< Unhappy for a while; ends at rest.
    Anger,    ///< Ends at rest.
    Suckle,   ///< One round of a loop.
    Chew,     ///< One round of a loop.
    LickLips, ///< Ends with the tongue out.
    StartCrying,
    Cry, ///< One round of a loop.
};

/// Plays the expression once, on the face sprite.
engine::Action expressionAction(Expression expression, PetKind kind);

/// Puts the pet's word into a name: "body_{}_1.png" gives "body_cat_1.png".
std::string petResource(std::string_view pattern, PetKind kind);
std::string restingFace(PetKind kind);
