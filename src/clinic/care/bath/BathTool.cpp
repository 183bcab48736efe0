#include "clinic/care/bath/BathTool.h"

#include "engine/action/Actions.h"
#include "engine/effect/ParticleSystem.h"
#include "toolkit/Build.h"

#include <utility>

using namespace engine;

namespace {
constexpr float kSecondsToFinish = 3;
constexpr int kSprayTag = 999;
} // namespace

BathTool::BathTool(Bathroom& bathroom, const Look& look) : DeskTool(look, nullptr), bathroom_(bathroom) {
    setDelegate(this);
}

void BathTool::didStartMovingSprite(VXTouchableSprite*) {
    stopPulsing();
    if (isLocked())
        return onLockedTouch();
    held_ = true;
    showHeld(true);
    scheduleUpdate();
    startWork();
    onPickedUp();
}

void BathTool::update(float seconds) {
    if (heldSeconds_ > kSecondsToFinish)
        return;
    heldSeconds_ += seconds;
    if (heldSeconds_ > kSecondsToFinish)
        onDone();
}

void BathTool::putDown() {
    if (!std::exchange(held_, false))
        return;
    unscheduleUpdate();
    unscheduleAll();
    audio().stopEffect(sound_);
    while (Node* spray = heldSprite()->childByTag(kSprayTag))
        spray->removeFromParent();
    bathroom_.drops->moveShuizhu();
    stopWork();
    bathroom_.pet->updateFaceStatus();
    showHeld(false);
    setPosition(home());
}

void BathTool::glideTo(Point place) {
    putDown();
    stopPulsing();
    setTouchEnabled(false);
    run(sequence(moveTo(0.3f, Bathroom::at(place)), call(this, [this] { setTouchEnabled(true); })));
}

void BathTool::repeatSound(std::string_view sound, float everySeconds) {
    const auto play = [this, sound] { sound_ = audio().playEffect(sound); };
    play();
    schedule("sound", everySeconds, {this, play});
}

void BathTool::makePetLaugh() {
    bathroom_.pet->showSmileAnimation();
    repeatSound("sound/babylaugh.mp3", 2);
}

void BathTool::spray(std::string_view particles, Nozzle nozzle) {
    addAt(heldSprite(), ParticleSystem::create(particles), fraction(nozzle.place.x, nozzle.place.y), nozzle.z)
        ->setTag(kSprayTag);
}
