/*
 * Carries a catch from its free life to the boat. Each update either lets it live, hangs it on the
 * reeling hook, or starts its flight once the hook has stopped reeling. The subclasses supply
 * live() and try bite() there. Caught or not, they all end in leave(), which lets the scene count
 * or replace them.
 */
#include "minigames/fishing/Catch.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "minigames/frame/Draws.h"
#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"

#include <fmt/core.h>

using namespace engine;
using namespace MiniGame;

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;
constexpr int kFirstBigFish = 6;
constexpr float kSpecialSpeed = 2.1f;
constexpr int kShellFadeFrames = 90;
constexpr float kShellFadeSeconds = 1.5f;

} // namespace

Catch::Catch(std::string_view picture, const Fishery& fishery, const Traits& traits)
    : Sprite(picture), fishery_(fishery), traits_(traits) {
    scheduleUpdate();
}

void Catch::update(float) {
    if (!hooked_)
        live();
    else if (hook()->isReeling())
        setPosition(hook()->position() - hook()->size().at(0, traits_.hangs));
    else
        flyToBoat();
}

bool Catch::bite() {
    // Until the hook accepts, this stays false and live() goes on being called.
    return hooked_ = fishery_.hook->tryCatch(this, traits_.reelSpeed);
}

void Catch::flyToBoat() {
    // Without this the next update would start the flight again.
    unscheduleUpdate();
    setRotation(0);
    run(sequence(together(moveTo(1, fishery_.liftPoint), scaleTo(1, 0.6f), rotateBy(1, 360)),
                 together(moveTo(1, fishery_.boatPoint), scaleTo(1, traits_.finalScale), rotateBy(1, 480)),
                 call(this, [this] {
                     // The points count only on landing, not when the hook takes hold.
                     fishery_.delivered(traits_.points);
                     leave();
                 })));
}

void Catch::leave() {
    onGone();
    removeFromParent();
}

FishTag::FishTag(const Fishery& fishery, int kind, float seaLevel)
    : Catch(path(fmt::format("y{}.png", kind)), fishery,
            kind < kFirstBigFish ? Traits{2, 1, 1, 0.1f} : Traits{5, 0.5f, 1, 0.1f}) {
    const int direction = createRandomInt(0, 9) < 5 ? -1 : 1;
    speed_ = direction * (1 + createRandomInt(0, 10) / 10.f);
    setY(createRandomInt(0.1 * kHeight, seaLevel - 2 * height()));
    // Starting 1 to 1.5 widths outside stays within the 2 widths at which live() gives a fish up.
    const float offScreen = (1 + createRandomInt(0, 5) / 10.f) * width();
    setX(direction > 0 ? -offScreen : kWidth + offScreen);
    setScaleX(-direction); // The pictures face left.
    setAnchor({0.3, 0.5});
}

void FishTag::makeSpecial(Callback<Node*> hooked) {
    specialHooked_ = std::move(hooked);
    // Keeps the sign, as the picture was already mirrored for that direction.
    speed_ = std::copysign(kSpecialSpeed, speed_);
    const std::string stem = path(fmt::format("y{}_", createRandomInt(11, 12)));
    setPicture(stem + "1.png");
    run(forever(flipBook(stem + "{}.png", {1, 2, 3, 4}, 0.1f)));
}

void FishTag::live() {
    setX(x() + speed_);
    if (x() < -2 * width() || x() > kWidth + 2 * width()) {
        leave();
    } else if (bite()) {
        stopAllActions();
        setScaleX(1);
        // The unmirrored picture faces left, so a quarter turn more than the hook points it up the
        // line.
        setRotation(hook()->rotation() + 90);
        specialHooked_(this);
    }
}

ShellTag::ShellTag(const Fishery& fishery)
    : Catch(path("beike1.png"), fishery, {10, 1, 0, 0.2f}),
      lifetime_(createRandomInt(4, 6) * kStepsPerSecond) {
    setPosition({kWidth * createRandomInt(2, 8) / 10, 25 + randomFraction() * kHeight / 10});
    setOpacity(0);
    run(fadeIn(kShellFadeSeconds));
}

void ShellTag::live() {
    // With updates stopped, a fading shell can no longer bite, yet it counts as present until
    // leave().
    if (++age_ == lifetime_) {
        unscheduleUpdate();
        stopAllActions();
        return run(sequence(fadeOut(kShellFadeSeconds), call(this, [this] { leave(); })));
    }
    // Equality starts the flip book just once; from the same frame on the shell can be caught.
    if (age_ == kShellFadeFrames)
        run(forever(flipBook(path("beike{}.png"), {1, 2, 3, 2, 1}, 0.5f)));
    if (age_ >= kShellFadeFrames)
        bite();
}
