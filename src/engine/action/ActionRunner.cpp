/*
 * Keeps a list of runs and moves each by whole steps, with its time worked out from its own step
 * count. A run whose node is off stage neither starts nor advances. Ended runs are only marked,
 * and `startNew` erases them after its walk, so indices stay valid while callbacks run.
 */
#include "engine/action/ActionRunner.h"

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& actionRunner() {
    return service<ActionRunner>();
}

void ActionRunner::run(Node& node, Action action, int tag) {
    runs_.push_back(std::make_unique<Run>(Run{&node, std::move(action), tag}));
    ++node.actionCount_;
}

void ActionRunner::stop(Node& node, std::optional<int> tag) {
    for (auto run = runs_.begin(); run != runs_.end() && node.hasActions(); ++run)
        if ((*run)->node == &node && (!tag || (*run)->tag == tag))
            finish(**run);
}

bool ActionRunner::isRunning(const Node& node, int tag) const {
    return std::ranges::any_of(
        runs_, [&](const auto& run) { return !run->stopped && run->tag == tag && run->node == &node; });
}

void ActionRunner::finish(Run& run) {
    // The exchange lets the node's count drop only once, even if a callback stopped the run during
    // its last step.
    if (!std::exchange(run.stopped, true))
        --run.node->actionCount_;
}

// Both walk by index up to the size at the outset, because a callback may start more actions.

void ActionRunner::step() {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i)
        play(*runs_[i], 1);
}

void ActionRunner::startNew() {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i)
        if (!runs_[i]->started)
            play(*runs_[i], 0);
    std::erase_if(runs_, [](const auto& run) { return run->stopped || !run->node; });
}

void ActionRunner::play(Run& run, int steps) {
    Node* node = run.node;
    if (run.stopped || !node || !node->isOnStage())
        return;
    acting_ = node;
    if (!std::exchange(run.started, true))
        run.action.start(*node);
    run.steps += steps;
    const double time = static_cast<double>(run.steps) / kStepsPerSecond;
    // A duration of 0.1f is slightly more than 0.1, so without the tolerance it would take a
    // seventh step instead of ending on the sixth.
    const bool ends = time >= run.action.duration() - kTimeTolerance;
    run.action.seek({*node, run.stopped}, ends ? run.action.duration() : time);
    if (ends)
        finish(run);
    acting_ = nullptr;
}

} // namespace engine
