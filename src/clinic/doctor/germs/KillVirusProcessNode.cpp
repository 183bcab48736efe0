/*
 * Runs a chain of one-shot timers in which each germ that enters schedules the next, while shots
 * from outside take germs away. The list of living germs holds plain pointers, so a germ leaves it
 * before its node goes: at the end of its crossing, on a kill, or when the round ends. The score
 * drives both the crossing time and the gap between germs.
 */
#include "clinic/doctor/germs/KillVirusProcessNode.h"

#include "clinic/doctor/germs/VirusSprite.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr std::string_view kSpawnTimer = "spawn";

Point direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

KillVirusProcessNode::KillVirusProcessNode(float radius, int targetScore)
    : crosshair_(addSprite(this, "new/clean/clean_szts.png", {}, 1)), targetScore_(targetScore) {
    setSize({2 * radius, 2 * radius});
    setAnchor(anchor::center);
    crosshair_->setOpacity(0);
}

void KillVirusProcessNode::start() {
    running_ = true;
    genNewVirus();
}

void KillVirusProcessNode::end() {
    running_ = false;
    unschedule(kSpawnTimer);
    for (VirusSprite* germ : viruses_) {
        // This also drops the crossing with its call to `removeVirus`, so the list is cleared by
        // hand below.
        germ->stopAllActions();
        germ->run(sequence(fadeTo(0.3f, 0), removeSelf()));
    }
    viruses_.clear();
}

/// It starts just outside the circle, heading for the centre or up to 30 degrees to either side of it.
void KillVirusProcessNode::genNewVirus() {
    auto* germ = addChild(VirusSprite::create(static_cast<int>(rng::next32() % VirusSprite::kTypes)));
    const float entry = rng::fraction31() * toRadians(360);
    // 0.707 of the longer side is half the diagonal of a square that size, so the germ starts out
    // of sight however it is turned.
    const float reach = getShowAreaRadius() + 0.707f * std::max(germ->width(), germ->height());
    const float side = rng::next32() % 2 ? -1 : 1;
    const float heading = entry + side * rng::fraction31() * toRadians(30);

    const float left = 1 - static_cast<float>(score_) / static_cast<float>(targetScore_);
    // With 4 of 8 killed, `left` is 0.5 and a crossing takes 2.65 to 3.15 seconds, against 6.4 to
    // 8.4 at the start. The 1.4 is the floor that keeps the last germs from flashing past.
    const float seconds = left * left * (5 + 2 * rng::fraction31()) + 1.4f;
    germ->setPosition(size().center() - direction(entry) * reach);
    germ->run(sequence(moveBy(seconds, direction(heading) * 2 * reach),
                       call(this, &KillVirusProcessNode::removeVirus), removeSelf()));
    germ->live(1 - (seconds - 0.8f) / 7.8f, toDegrees(heading));
    viruses_.push_back(germ);

    // The gap shrinks with `left` itself, not its square: 1.5 to 2 seconds at first, 1 to 1.25 at
    // half the score.
    scheduleOnce(kSpawnTimer, (1 + 0.5f * rng::fraction31()) * left + 0.5f,
                 {this, &KillVirusProcessNode::genNewVirus});
}

void KillVirusProcessNode::removeVirus(Node* germ) {
    std::erase(viruses_, germ);
}

void KillVirusProcessNode::beginShoot() {
    crosshair_->run(fadeTo(0.15f, 255));
}

void KillVirusProcessNode::endShoot() {
    crosshair_->run(fadeTo(0.15f, 0));
}

void KillVirusProcessNode::shootAtPosition(Point point) {
    if (!running_ || !crosshair_->isVisible() || distance(point, size().center()) > getShowAreaRadius())
        return;
    crosshair_->setPosition(point);
    // The loop runs over a copy because `kill` erases from `viruses_`.
    for (VirusSprite* germ : std::vector(viruses_))
        if (germ->checkIsHit(germ->toLocal(toWorld(point))))
            kill(germ);

    if (score_ < targetScore_)
        return;
    end();
    if (delegate_)
        delegate_->killVirusProcessNodeCompletedGame();
}

void KillVirusProcessNode::kill(VirusSprite* germ) {
    // `dead` stops the crossing, which would otherwise have taken the germ off the list, so that
    // happens here.
    removeVirus(germ);
    germ->dead();
    score_ = std::min(score_ + 1, targetScore_);
    // Being invisible is what blocks shots in `shootAtPosition`. The fades of `beginShoot` and
    // `endShoot` change only the opacity, so they neither lift nor cause the block.
    crosshair_->setVisible(false);
    crosshair_->run(sequence(delay(0.5f), show()));
    if (delegate_)
        delegate_->killVirusProcessNodeVirusWillDead();
}
