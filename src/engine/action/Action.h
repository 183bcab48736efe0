// A change to a node over time. Actions are values: a copy starts afresh, so one may be used many times.
// `Actions.h` makes them, and `Node::run` plays them.
#pragma once

#include <memory>

namespace engine {

class Node;

/// One run of an action on one node.
struct Playback {
    Node& node;
    const bool& stopped; ///< Turns true when a callback stops the run; nothing more may happen then.
};

/// What an action does. Only the engine needs to implement it; see `animateWith` for a motion of your own.
class Motion {
public:
    virtual ~Motion() = default;
    virtual std::unique_ptr<Motion> clone() const = 0;

    /// In seconds; infinite for one that never ends.
    virtual double duration() const = 0;
    /// Begins a run, or another round of it.
    virtual void start(Node& node) = 0;
    /// Brings the node to `time` seconds after the start. An easing may overshoot both ends.
    virtual void seek(const Playback& playback, double time) = 0;
};

class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
    Action(const Action& other) : motion_(other.motion_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        motion_.swap(other.motion_);
        return *this;
    }

    double duration() const { return motion_->duration(); }
    void start(Node& node) { motion_->start(node); }
    void seek(const Playback& playback, double time) { motion_->seek(playback, time); }

private:
    std::unique_ptr<Motion> motion_;
};

/// Durations are sums of floats and steps are sixtieths, so two times closer than this are the same.
inline constexpr double kTimeTolerance = 1e-4;

} // namespace engine
