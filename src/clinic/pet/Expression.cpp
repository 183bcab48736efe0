/*
 * Turns an expression and a pet into a picture animation. framesOf gives the picture set and its
 * frames as digits, facePicture makes a name from each digit, and expressionAction plays the names
 * in order.
 */
#include "clinic/pet/Expression.h"

#include "engine/action/Actions.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// Frames of one set of face pictures, by their digits. 0 is the resting face.
struct Frames {
    std::string_view set;
    std::string_view digits;
    float secondsEach = 0.2f;
};

Frames framesOf(Expression expression, PetKind kind) {
    const bool wild = kind == PetKind::Lion || kind == PetKind::Tiger;
    switch (expression) {
    case Expression::Blink: return {"zy", "01210"};
    case Expression::ShutEyes: return {"zy", "12"};
    case Expression::Smile: return {"kx", "012222222210"};
    // Lions and tigers have one frame more than the others in this movement and in Anger.
    case Expression::Laugh: return {"kx", wild ? "123" : "12"};
    case Expression::Unhappy: return {"bkx", "0122222222"};
    case Expression::Sulk: return {"bkx", "012222222210"};
    case Expression::Anger: return {"dj", wild ? "0122210" : "012210"};
    case Expression::Suckle: return {"hn", "123", 0.08f};
    case Expression::Chew: return {"cbg", "123", 0.1f};
    case Expression::LickLips: return {"tzb", "123", 0.3f};
    case Expression::StartCrying: return {"dk", "12", 0.1f};
    case Expression::Cry: return {"dk", "23", 0.1f};
    }
    // The switch covers all enumerators, so this serves other values only; its empty digits give
    // no pictures.
    return {};
}

std::string facePicture(std::string_view set, int frame, PetKind kind) {
    if (frame == 0)
        return restingFace(kind);
    if (set == "dk") // The crying faces of all pets are one numbered series.
        return fmt::format("body_dk_dk_{}.png", 3 * (petNumber(kind) - 1) + frame);
    // Digit 0 was handled above, so digits that begin or end with 0 begin or end on the resting
    // face. For crying, pet number 2 and frame 2 give 3 * 1 + 2 = 5.
    return fmt::format("body_{}_{}_{}.png", set, petWord(kind), frame);
}

} // namespace

Action expressionAction(Expression expression, PetKind kind) {
    const Frames frames = framesOf(expression, kind);
    std::vector<std::string> names;
    // One character is one frame, which limits a set to frames 0 to 9. Blink has five digits at
    // 0.2 s, so it lasts 1 s.
    for (const char digit : frames.digits)
        names.push_back(facePicture(frames.set, digit - '0', kind));
    return animate(names, frames.secondsEach);
}

std::string petResource(std::string_view pattern, PetKind kind) {
    // The pattern is known only at run time, so a malformed one throws instead of failing to
    // compile.
    return fmt::format(fmt::runtime(pattern), petWord(kind));
}

std::string restingFace(PetKind kind) {
    return petResource("body_zc_{}.png", kind);
}
