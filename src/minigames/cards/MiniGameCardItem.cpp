/*
 * Turns a card by squeezing it, swapping its picture and widening it again, while its state tells
 * the layer when it is at rest.
 */
#include "minigames/cards/MiniGameCardItem.h"

#include "engine/action/Actions.h"
#include "minigames/frame/MiniGameUtil.h"

#include <fmt/core.h>

using namespace engine;

namespace {

std::string back() {
    return MiniGameUtil::getCardMemoryPath("p19.png");
}

} // namespace

MiniGameCardItem::MiniGameCardItem(int type, Callback<Node*> tapped)
    : MenuItem(back(), {}, {}, std::move(tapped)), type_(type) {}

Action MiniGameCardItem::turnTo(std::string picture) {
    // The swap comes at a fifth of the width, where it shows least.
    return sequence(scaleTo(0.3f, 0.2f, 1),
                    call(this, [this, picture] { setPicture(Look::Normal, picture); }), scaleTo(0.3f, 1));
}

void MiniGameCardItem::turnFront(Callback<> shown) {
    state_ = State::Turning;
    // The state must be set before `shown`, which may call turnBack(); the other way round, FaceUp
    // would overwrite Turning.
    run(sequence(turnTo(MiniGameUtil::getCardMemoryPath(fmt::format("p{}.png", type_ + 1))), delay(0.5f),
                 call(this, [this] { state_ = State::FaceUp; }), call(this, std::move(shown))));
}

void MiniGameCardItem::turnBack() {
    state_ = State::Turning;
    run(sequence(turnTo(back()), call(this, [this] { state_ = State::FaceDown; })));
}
