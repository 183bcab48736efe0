// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include "engine/core/Clock.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

/// Brings `action` to `time`, or to its end if that comes first. True once it has ended.
bool playUntil(Action& action, const Playback& playback, double time) {
    const double end = action.duration();
    const bool ended = time >= end - kTimeTolerance;
    // The action never sees a time past its end, so its last seek lands exactly there.
    action.seek(playback, ended ? end : time);
    return ended;
}

/// Plays its steps one after another, for a number of rounds.
class Series : public Motion {
public:
    Series(std::vector<Action> steps, double rounds) : steps_(std::move(steps)), rounds_(rounds) {
        for (const auto& step : steps_)
            roundSeconds_ += step.duration();
    }

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Series>(steps_, rounds_); }
    // The test also keeps zero rounds of an endless step from multiplying infinity by zero.
    double duration() const override { return rounds_ > 0 ? roundSeconds_ * rounds_ : 0; }

    // Only rewinds. Each step is started when its turn comes, so it notes the node as the steps
    // before it left it.
    void start(Node&) override {
        round_ = 0;
        index_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void seek(const Playback& playback, double time) override {
        // One call may finish several steps. With steps of 0.1, 0 and 0.5 seconds, time 0.15 ends
        // the first two and brings the third to 0.05. The flag is read before each step because a
        // callback in the last one may have stopped the run.
        while (!steps_.empty() && round_ < rounds_ && !playback.stopped) {
            Action& step = steps_[index_];
            if (!std::exchange(stepStarted_, true))
                step.start(playback.node);
            if (!playUntil(step, playback, time - stepStart_))
                return;
            // Adds the step's nominal length, not the time reached, so lateness does not pile up
            // over the rounds.
            stepStart_ += step.duration();
            stepStarted_ = false;
            index_ = (index_ + 1) % steps_.size();
            // Adds one when the index has wrapped to the first step, which with a single step is
            // every time.
            round_ += index_ == 0;
        }
    }

private:
    std::vector<Action> steps_;
    double rounds_; ///< May be infinite.
    double roundSeconds_ = 0;

    double round_ = 0;
    std::size_t index_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

// Plays its parts on one clock. A part that has ended is not sought again; otherwise an instant
// one, such as a call, would fire at every step until the longest part was over.
class Together : public Motion {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)), ended_(parts_.size()) {
        for (const auto& part : parts_)
            seconds_ = std::max(seconds_, part.duration());
    }

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Together>(parts_); }
    double duration() const override { return seconds_; }

    void start(Node& node) override {
        // Needed for each new round, or parts that ended in the last one would stay still.
        ended_.assign(parts_.size(), false);
        for (auto& part : parts_)
            part.start(node);
    }

    void seek(const Playback& playback, double time) override {
        for (std::size_t i = 0; i < parts_.size() && !playback.stopped; ++i)
            if (!ended_[i])
                ended_[i] = playUntil(parts_[i], playback, time);
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> ended_;
    double seconds_ = 0;
};

// Bends the time that the inner action sees and leaves its duration alone. With a squared curve,
// second 1 of 2 is progress 0.5, eased to 0.25, so the inner action is brought to 0.5 seconds.
class Eased : public Motion {
public:
    Eased(Easing easing, Action inner) : easing_(easing), inner_(std::move(inner)) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Eased>(easing_, inner_); }
    double duration() const override { return inner_.duration(); }
    void start(Node& node) override { inner_.start(node); }
    void seek(const Playback& playback, double time) override {
        const double whole = duration();
        // A zero length would divide by zero, and an endless one could give infinity times zero,
        // so both get the plain time.
        const bool hasProgress = whole > 0 && std::isfinite(whole);
        inner_.seek(playback, hasProgress ? whole * easing_(static_cast<float>(time / whole)) : time);
    }

private:
    Easing easing_;
    Action inner_;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Series>(std::move(steps), 1));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

// With zero or fewer times it has no duration and never starts the action.
Action repeat(int times, Action action) {
    return Action(std::make_unique<Series>(std::vector{std::move(action)}, times));
}

Action forever(Action action) {
    std::vector steps{std::move(action)};
    if (steps[0].duration() <= kTimeTolerance)
        steps.push_back(delay(kStepSeconds)); // Otherwise a step would never end.
    return Action(std::make_unique<Series>(std::move(steps), std::numeric_limits<double>::infinity()));
}

Action eased(Easing easing, Action action) {
    return Action(std::make_unique<Eased>(easing, std::move(action)));
}

} // namespace engine
