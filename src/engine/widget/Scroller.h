// How scrolled content moves along one axis: with the finger, coasting after it, and springing back.
#pragma once

namespace engine {

/// The motion that every scrolling view shares. It knows no nodes: a view feeds it drags and steps, and
/// puts its content at `offset()`.
class Scroller {
public:
    /// How far a finger may wander, in points, and still be a tap.
    static constexpr float kTapSlack = 5;

    float offset() const { return offset_; }

    /// Where the content may rest, for a view and content of these heights. Short content hangs from the top.
    void setHeights(float view, float content);
    /// Whether the content may be pulled past its ends.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Goes to `offset`, kept within the range: at once, or by steps over `seconds`.
    void moveTo(float offset, float seconds = 0);

    /// Stops the content under a finger at `position`.
    void grab(float position);
    /// Follows the finger once it has left the tap slack.
    void dragTo(float position);
    void release();
    bool isHeld() const { return motion_ == Motion::Held || isDragging(); }
    bool isDragging() const { return motion_ == Motion::Dragging; }

    /// Lets time pass. True if the content moved by itself.
    bool step(float seconds);

private:
    enum class Motion { Resting, Held, Dragging, Coasting, Gliding };

    float clamped(float offset) const;
    void coast(float seconds);
    void glide(float seconds);

    Motion motion_ = Motion::Resting;
    bool bounces_ = true;
    float lowest_ = 0;
    float highest_ = 0;
    float offset_ = 0;
    float speed_ = 0; // Points a second.
    float finger_ = 0;
    float fingerAtLastStep_ = 0;

    struct {
        float from = 0, to = 0, elapsed = 0, seconds = 0;
    } glide_;
};

} // namespace engine
