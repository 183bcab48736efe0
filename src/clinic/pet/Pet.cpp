/*
 * Builds a pet from seven sprites and keeps its face and tail alive. mood_ tells what the face is
 * doing: express sets it and replaces the running action, and rest clears it. Blinking and wagging
 * are loops of one-shot timers, in which a finished movement plans the next after a random pause.
 * Subclasses start both loops and put their own expressions in between.
 */
#include "clinic/pet/Pet.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr std::string_view kBlinkTimer = "blink";
constexpr std::string_view kWagTimer = "wag";

struct Spot {
    Point position;
    int z;
};

struct PieceRow {
    std::string_view picture;
    Point anchor;
    std::array<Spot, 3> spots; ///< By pose.
};

/// In the order of `Pet::Piece`. The arms turn about their elbows.
// clang-format off
constexpr std::array<PieceRow, 7> kPieces{{
    //                                    Patient           Seated            InTub
    {"body_{}_4.png",  anchor::topLeft, {{{{73, 270}, 1},   {{73, 270}, 2},   {{72.5, 269.5}, 1}}}},
    {"body_{}_2.png",  anchor::bottom,  {{{{121, 192}, 11}, {{123, 192}, 11}, {{122, 191.5}, 8}}}},
    {"body_{}_6.png",  anchor::bottom,  {{{{199, 192}, 11}, {{198, 192}, 11}, {{198, 191.5}, 9}}}},
    {"body_{}_7.png",  anchor::topLeft, {{{{90, 193}, 8},   {{90, 193}, 11},  {{89.5, 192.5}, 4}}}},
    {"body_{}_9.png",  anchor::topLeft, {{{{142, 157}, 0},  {{142, 157}, 1},  {{142, 156.5}, 0}}}},
    {"body_{}_1.png",  anchor::topLeft, {{{{50, 393}, 7},   {{50, 393}, 7},   {{50, 392.5}, 5}}}},
    {"body_zc_{}.png", anchor::topLeft, {{{{96, 348}, 8},   {{96, 348}, 8},   {{95.5, 347.5}, 17}}}},
}};
// clang-format on

Spot spotOf(const PieceRow& row, Pet::Pose pose) {
    // The pose's number picks the column, so the spots of each row must follow the order of Pose.
    return row.spots[static_cast<std::size_t>(pose)];
}

} // namespace

float Pet::Pause::draw() const {
    // Gives one of steps evenly spaced values, so steps must be above 0. {3, 0.2, 10} yields 3.0
    // to 4.8 seconds.
    return least + step * static_cast<float>(rng::next31() % steps);
}

Pet::Pet(PetKind kind, Pose pose) : kind_(kind), pose_(pose) {
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        // The row number doubles as the Piece value, so table and enum must keep the same order.
        const Spot spot = spotOf(kPieces[i], pose);
        pieces_[i] = addChild(Sprite::create(petResource(kPieces[i].picture, kind)), spot.z);
        pieces_[i]->setAnchor(kPieces[i].anchor);
        pieces_[i]->setPosition(spot.position);
    }
}

void Pet::playTopHandAnimation() {
    piece(Piece::LeftArm)->run(rotateTo(0.3f, kArmTilt));
    piece(Piece::RightArm)->run(rotateTo(0.3f, -kArmTilt));
}

void Pet::playTopHandToInitialAnimation() {
    for (const Piece arm : {Piece::LeftArm, Piece::RightArm})
        piece(arm)->run(rotateTo(0.3f, 0));
}

Action Pet::bob(Piece arm, float rise, float seconds) const {
    // Both moves aim at fixed places taken from the table, so an arm caught away from home still
    // ends there, and repeats don't drift.
    const Point home = spotOf(kPieces[static_cast<std::size_t>(arm)], pose_).position;
    return sequence(moveTo(seconds, home + Point{0, rise}), moveTo(seconds, home));
}

void Pet::express(Mood mood, Action action) {
    mood_ = mood;
    // Stopping the old action also drops the call at its end. Whoever interrupts must therefore
    // see to it that the face returns to rest, or blinking stays off.
    piece(Piece::Face)->stopAllActions();
    piece(Piece::Face)->run(std::move(action));
}

void Pet::rest() {
    mood_ = Mood::Resting;
    piece(Piece::Face)->stopAllActions();
    // A stopped animation leaves its last frame showing, so the resting picture has to be put
    // back.
    piece(Piece::Face)->setPicture(restingFace(kind_));
}

void Pet::startBlinking(Expression blink, Pause first, Pause between) {
    blink_ = blink;
    betweenBlinks_ = between;
    restAndBlink(first);
}

void Pet::restAndBlink(std::optional<Pause> pause) {
    rest();
    // At most one blink may be waiting; without this, repeated reactions could leave several.
    unschedule(kBlinkTimer);
    scheduleOnce(kBlinkTimer, pause.value_or(betweenBlinks_).draw(),
                 {this, &Pet::playBodyNictationAnimation});
}

/// Any other expression sets up the next blink when it ends.
void Pet::playBodyNictationAnimation() {
    // A blink that falls due during another expression is skipped and plans nothing itself.
    if (mood_ == Mood::Resting)
        express(Mood::Blinking, sequence(frames(blink_), call(this, [this] { restAndBlink(); })));
}

void Pet::startWagging(Pause first, Pause between) {
    betweenWags_ = between;
    wagAfter(first);
}

void Pet::cancelWag() {
    unschedule(kWagTimer);
}

void Pet::wagAfter(Pause pause) {
    scheduleOnce(kWagTimer, pause.draw(), {this, &Pet::playTailAnimation});
}

void Pet::playTailAnimation() {
    // Remainders 0 to 2 swing to the negative side first, about three times in five. The angle is
    // 15 to 24 degrees: a draw of 7 gives 22, then the opposite 22, then 0.
    const int side = rng::next31() % 5 < 3 ? -1 : 1;
    const auto angle = static_cast<float>(side * (15 + rng::next31() % 10));
    piece(Piece::Tail)
        ->run(sequence(rotateTo(0.5f, angle), delay(0.1f), rotateTo(0.5f, -angle), rotateTo(0.5f, 0),
                       call(this, [this] { wagAfter(betweenWags_); })));
}
