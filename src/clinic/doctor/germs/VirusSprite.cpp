/*
 * Shows one germ through its life: `live` starts an endless wriggle and turns the picture to its
 * course, and `dead` replaces all that with a death that ends hidden. Moving across the circle is
 * left to the owner, whose action runs beside the wriggle. The outline is fixed in the picture's
 * own coordinates, so it turns and flips with the sprite.
 */
#include "clinic/doctor/germs/VirusSprite.h"

#include "engine/action/Actions.h"

#include <array>
#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kDeathTag = 102;

/// By type, as fractions of the picture.
// clang-format off
const std::array<std::vector<Point>, VirusSprite::kTypes> kOutlines{{
    {{0.474, 0.767}, {0.683, 0.637}, {0.742, 0.404}, {0.598, 0.226}, {0.33, 0.205}, {0.199, 0.363}, {0.186, 0.589}, {0.284, 0.726}},
    {{0.814, 0.842}, {0.781, 0.123}, {0.487, 0.253}, {0.219, 0.192}, {0.154, 0.39}, {0.271, 0.884}, {0.533, 0.61}},
    {{0.82, 0.767}, {0.899, 0.452}, {0.225, 0.288}, {0.134, 0.562}},
    {{0.507, 0.884}, {0.775, 0.651}, {0.755, 0.123}, {0.52, 0.267}, {0.343, 0.048}, {0.31, 0.301}, {0.134, 0.548}, {0.284, 0.781}},
}};
// clang-format on

std::string germPicture(int type, std::string_view frame) {
    return fmt::format("new/clean/clean_germ{}_{}.png", type + 1, frame);
}

} // namespace

VirusSprite::VirusSprite(int type) : Sprite(germPicture(type, "normal")), type_(type) {
    std::vector<Point> corners;
    for (const Point fractions : kOutlines.at(type))
        corners.push_back(size().at(fractions.x, fractions.y));
    outline_.setVertexes(std::move(corners));
}

void VirusSprite::live(float moveSpeed, float moveDirection) {
    // Each frame lasts from 0.4 seconds at speed 0 down to 0.1 at speed 1.
    run(forever(
        animate({germPicture(type_, "normal"), germPicture(type_, "move1")}, (1 - moveSpeed) * 0.3f + 0.1f)));
    // A course may come in below 0 or above 360: -30 becomes 330, and 390 becomes 30. Without this
    // the test for leftward courses would miss some.
    const float heading = std::fmod(moveDirection + 360, 360.f);
    if (heading > 90 && heading < 270)
        setScaleY(-1); // Otherwise it would go left upside down.
    // The course counts anticlockwise and the node's rotation clockwise, hence the sign.
    setRotation(-heading);
}

void VirusSprite::dead() {
    // The tag covers the time while it is dying, and the visibility the time after, so a second
    // call does not restart the death.
    if (isRunning(kDeathTag) || !isVisible())
        return;
    stopAllActions();
    setPicture(germPicture(type_, "die1"));
    // The swelling keeps the sign of the vertical scale, or a germ flipped by `live` would turn
    // over as it dies.
    const auto swell = scaleY() > 0 ? scaleTo(0.12f, 1.1f) : scaleTo(0.12f, 1, -1.1f);
    const auto swoon =
        animate({germPicture(type_, "die1"), germPicture(type_, "die2"), germPicture(type_, "die3")}, 0.15f);
    run(sequence(repeat(2, sequence(swell, scaleTo(0.12f, 1, scaleY()))), swoon, fadeTo(0.2f, 0), hide()),
        kDeathTag);
}
