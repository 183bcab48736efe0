/*
 * Moves a hook through swinging, shooting out and reeling in, one step a frame. The angle and
 * length are the real state, and hang() derives the positions of line and hook from them. Catches
 * call tryCatch() themselves, and the first to succeed sets the reeling speed.
 */
#include "minigames/fishing/FishHook.h"

#include "minigames/frame/MiniGameUi.h"

using namespace engine;

namespace {

constexpr int kWidestAngle = 60;
constexpr float kRestingLength = 25;
constexpr std::string_view kReelTimer = "reel";

} // namespace

FishHook::FishHook(Sprite* line)
    : Sprite(MiniGameUtil::getFishingPath("gou.png")), line_(line), length_(kRestingLength) {
    setAnchor(anchor::top);
    hang();
    restingHeight_ = y();
}

void FishHook::cast() {
    if (state_ == State::Swinging)
        state_ = State::Shooting;
}

void FishHook::fishHookUpdate() {
    switch (state_) {
    case State::Swinging:
        angle_ += swing_;
        // The angle moves by whole degrees, so it meets 60 exactly and is at 59 a frame later,
        // which avoids a second reversal.
        if (std::abs(angle_) >= kWidestAngle)
            swing_ = -swing_;
        break;
    case State::Shooting:
        length_ += speed_;
        // The position tested is the one hang() set in the frame before.
        if (x() < 0 || x() > MiniGame::kWidth || y() < 0)
            state_ = State::Reeling;
        break;
    case State::Reeling:
        length_ -= speed_;
        if (y() > restingHeight_) {
            state_ = State::Swinging;
            // A heavy catch may have slowed the reel; the next cast must shoot at full speed.
            speed_ = 1;
            full_ = false;
            stopSoundLagan();
        }
        break;
    }
    hang();
}

void FishHook::hang() {
    line_->setScaleY(length_);
    line_->setRotation(angle_);
    const float radians = toRadians(angle_);
    // At angle 0 the hook hangs straight down; a positive angle moves it left.
    setPosition(line_->position() - Point{std::sin(radians), std::cos(radians)} * line_->height() * length_);
    setRotation(angle_);
}

bool FishHook::tryCatch(const Node* prey, float reelSpeed) {
    if (state_ == State::Swinging || full_ || !boundingBox().intersects(prey->boundingBox()))
        return false;
    full_ = true;
    state_ = State::Reeling;
    speed_ = reelSpeed;
    playSoundLagan();
    return true;
}

void FishHook::retire() {
    full_ = true;
    stopSoundLagan();
}

void FishHook::resumeSound() {
    // The timer doubles as the sign that the sound should be playing.
    if (isScheduled(kReelTimer))
        playSoundLagan();
}

void FishHook::playSoundLagan() {
    audio().stopEffect(reelSound_);
    reelSound_ = audio().playEffect("sound/MiniGames/Fishing/lagan.mp3");
    schedule(kReelTimer, 2, {this, &FishHook::playSoundLagan});
}

void FishHook::stopSoundLagan() {
    audio().stopEffect(std::exchange(reelSound_, 0));
    unschedule(kReelTimer);
}
