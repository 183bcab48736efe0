/*
 * Adds nails and lasting expressions to the common pet. The constructor hangs a nail for each
 * place not yet clipped, then starts blinking and wagging. Tools hold an expression through hold,
 * which waits for a resting face; updateFaceStatus ends it and lets blinking resume.
 */
#include "clinic/pet/BathPet.h"

#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr std::string_view kWaitingFaceTimer = "waiting face";

/// Where the nails hang from, by pet, in half points.
// clang-format off
constexpr std::array<std::array<Point, 12>, 4> kNails{{
    {{{239, 515}, {263, 517}, {282, 523}, {341, 523}, {360, 517}, {384, 515},
      {255, 373}, {271, 370}, {285, 373}, {340, 373}, {354, 370}, {370, 373}}},
    {{{240, 509}, {262, 511}, {282, 516}, {341, 516}, {361, 511}, {383, 509},
      {256, 366}, {270, 363}, {286, 366}, {342, 366}, {358, 363}, {372, 366}}},
    {{{236, 502}, {262, 505}, {281, 511}, {342, 511}, {361, 505}, {387, 502},
      {264, 355}, {282, 353}, {298, 355}, {328, 355}, {344, 353}, {362, 355}}},
    {{{242, 506}, {264, 508}, {284, 512}, {339, 512}, {359, 508}, {381, 506},
      {268, 364}, {286, 361}, {302, 373}, {323, 373}, {339, 361}, {357, 364}}},
}};
// clang-format on

/// The picture is that of the close-up.
constexpr float kNailScale = 1.f / 3;

} // namespace

BathPet::BathPet(PetKind kind, const ClippedNails& clipped) : Pet(kind, Pose::InTub) {
    for (std::size_t i = 0; i < clipped.size(); ++i)
        if (!clipped[i])
            addNail(i);
    startBlinking(Expression::ShutEyes, {0, 1, 5}, {2, 1, 5});
    startWagging({3, 0.2f, 10}, {3, 0.1f, 40});
}

void BathPet::addNail(std::size_t index) {
    // Each six has three left nails, then three right ones. Index 4 is on the right arm; index 7
    // is a left nail on the feet.
    const bool left = index % 6 < 3;
    Node* paw = piece(index >= 6 ? Piece::Feet : left ? Piece::LeftArm : Piece::RightArm);
    auto* nail = paw->addChild(Sprite::create(petResource("jzj_body_{}_7.png", kind())), 2);
    nail->setAnchor(left ? anchor::topRight : anchor::topLeft);
    nail->setScale(left ? -kNailScale : kNailScale, kNailScale);
    // The table is in the pet's coordinates, but the nail is a child of the paw and moves with it,
    // so the place is converted by way of the world.
    nail->setPosition(paw->toLocal(toWorld(kNails[petNumber(kind()) - 1][index] / 2)));
}

void BathPet::hold(Mood mood, Expression expression) {
    // A newer request replaces one that still waits. The mood stays held afterwards, which also
    // keeps blinks away, as they need a resting face.
    unschedule(kWaitingFaceTimer);
    if (this->mood() == Mood::Resting)
        express(mood, frames(expression));
    else
        scheduleOnce(kWaitingFaceTimer, 0.2f, {this, [=, this] { hold(mood, expression); }});
}

void BathPet::updateFaceStatus() {
    unschedule(kWaitingFaceTimer);
    restAndBlink();
}

void BathPet::playTopHandMoveAnimation() {
    piece(Piece::LeftArm)->run(bob(Piece::LeftArm, 7, 0.3f));
    piece(Piece::RightArm)->run(sequence(delay(0.3f), bob(Piece::RightArm, 7, 0.3f)));
}
