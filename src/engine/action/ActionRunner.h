// Plays the actions of all nodes, in the order they were started. Game code uses `Node::run`.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Weak.h"

#include <optional>
#include <vector>

namespace engine {

class ActionRunner {
public:
    void run(Node& node, Action action, int tag);
    /// Without a tag, all of the node's.
    void stop(Node& node, std::optional<int> tag);
    bool isRunning(const Node& node, int tag) const;

    void step();
    /// Brings the actions that have not moved yet to their time 0, so the next frame shows their beginning.
    void startNew();
    /// The node whose action is being played.
    const Node* actingNode() const { return acting_; }

private:
    struct Run {
        Weak<Node> node;
        Action action;
        int tag;
        int steps = 0;
        bool started = false;
        bool stopped = false;
    };

    void play(Run& run, int steps);
    void finish(Run& run);

    std::vector<std::unique_ptr<Run>> runs_;
    const Node* acting_ = nullptr;
};

ActionRunner& actionRunner();

} // namespace engine
