/*
 * Changes the cradle's picture, with a front laid over the pet where there is one, and rocks it
 * one run at a time.
 */
#include "clinic/care/Cradle.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {
constexpr int kRocking = 1;
}

Cradle::Cradle(Sprite& picture, NurseryPet& pet)
    : picture_(picture), front_(addAt(&pet, Sprite::create(), picture.size().center(), 10)) {}

void Cradle::change(int index) {
    // In every six cradles the first three have a front. Index 7 gives 7 % 6 = 1, so it uses
    // pictures 8a and 8b; index 4 uses picture 5 alone.
    const bool hasFront = index % 6 < 3;
    picture_.setPicture(fmt::format("yl_xzt_yl_yl_{}{}.png", index + 1, hasFront ? "a" : ""));
    front_->setVisible(hasFront);
    if (hasFront)
        front_->setPicture(fmt::format("yl_xzt_yl_yl_{}b.png", index + 1));
}

bool Cradle::rock() {
    if (picture_.isRunning(kRocking))
        return false;
    std::vector<Action> swings;
    // Heights 32, 24, 16, 8 and 0 make five swings of two seconds each.
    for (float height = 32; height >= 0; height -= 8)
        swings.push_back(sequence(jumpBy(1, {}, height, 1), jumpBy(1, {}, -height, 1)));
    picture_.run(sequence(std::move(swings)), kRocking);
    return true;
}
