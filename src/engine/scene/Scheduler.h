// Timers, counted in steps. A timer is known by its owner and a key. Those due in one step fire in the order
// they were set.
#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    enum class Repeat { Once, Forever };

    /// A timer of the callback's owner that runs without a stage. Nodes use `Node::schedule`.
    void schedule(std::string_view key, float seconds, Callback<> callback);
    void scheduleOnce(std::string_view key, float seconds, Callback<> callback);
    /// A timer that waits while its node is off stage.
    void scheduleOn(Node& node, std::string_view key, float seconds, Repeat repeat, Callback<> callback);

    void unschedule(const Tracked* owner, std::string_view key);
    void unscheduleAll(const Tracked* owner);
    bool isScheduled(const Tracked* owner, std::string_view key) const;

    /// Starts a step. What is scheduled from now on first counts in the next one.
    void beginStep() { due_ = timers_.size(); }
    void step();
    /// The node whose timer is firing.
    const Node* actingNode() const { return acting_; }

private:
    struct Timer {
        Weak<const Tracked> owner; ///< Null once the timer has ended.
        const Node* node;
        std::string key;
        int interval; ///< In steps.
        Repeat repeat;
        Callback<> callback;
        int elapsed = 0;
    };

    void add(Timer timer);

    std::vector<Timer> timers_;
    std::size_t due_ = 0;
    const Node* acting_ = nullptr;
};

Scheduler& scheduler();

} // namespace engine
