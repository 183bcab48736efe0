/*
 * Counts steps for timers and fires their callbacks. beginStep fixes how many timers take part and
 * step advances just those, so a timer set in between or by a callback waits for the next round.
 * Ending a timer only clears its owner; step erases the entry when its loop is over.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Rounds up to whole steps, at least 1, so zero seconds means the next step. The upper bound keeps
// the cast within int.
int stepsIn(float seconds) {
    const double steps = std::ceil((seconds - kTimeTolerance) * kStepsPerSecond);
    return static_cast<int>(std::clamp(steps, 1.0, 1e9));
}

} // namespace

Scheduler& scheduler() {
    return service<Scheduler>();
}

void Scheduler::schedule(std::string_view key, float seconds, Callback<> callback) {
    add({callback.owner(), nullptr, std::string(key), stepsIn(seconds), Repeat::Forever, callback});
}

void Scheduler::scheduleOnce(std::string_view key, float seconds, Callback<> callback) {
    add({callback.owner(), nullptr, std::string(key), stepsIn(seconds), Repeat::Once, callback});
}

void Scheduler::scheduleOn(Node& node, std::string_view key, float seconds, Repeat repeat,
                           Callback<> callback) {
    add({&node, &node, std::string(key), stepsIn(seconds), repeat, std::move(callback)});
}

// For an owner and key already set, only the interval changes. A timer at 5 of 10 steps that is
// set again with 3 fires when it next counts, as 6 is not below 3.
void Scheduler::add(Timer timer) {
    for (auto& pending : timers_) {
        if (pending.owner.get() == timer.owner.get() && pending.key == timer.key) {
            pending.interval = timer.interval;
            return;
        }
    }
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const Tracked* owner, std::string_view key) {
    // Erasing here would shift entries under the index loop in step, whose callbacks may call
    // this.
    for (auto& timer : timers_)
        if (timer.owner == owner && timer.key == key)
            timer.owner = nullptr;
}

void Scheduler::unscheduleAll(const Tracked* owner) {
    for (auto& timer : timers_)
        if (timer.owner == owner)
            timer.owner = nullptr;
}

bool Scheduler::isScheduled(const Tracked* owner, std::string_view key) const {
    return std::ranges::any_of(timers_,
                               [&](const Timer& timer) { return timer.owner == owner && timer.key == key; });
}

void Scheduler::step() {
    for (std::size_t i = 0; i < due_; ++i) {
        Timer& timer = timers_[i];
        if (!timer.owner || (timer.node && !timer.node->isOnStage()) || ++timer.elapsed < timer.interval)
            continue;
        timer.elapsed = 0;
        // Ended before its callback runs, so that the callback can set the same key as a new
        // timer.
        if (timer.repeat == Repeat::Once)
            timer.owner = nullptr;
        acting_ = timer.node;
        timer.callback(); // It may add timers, so `timer` is not to be used after it.
    }
    acting_ = nullptr;
    due_ = 0;
    std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}

} // namespace engine
