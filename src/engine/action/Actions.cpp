// The actions that change one thing. Combinations are in Combinations.cpp.
#include "engine/action/Actions.h"

#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureCache.h"
#include "engine/scene/Sprite.h"

#include <limits>

namespace engine {
namespace {

/// `begin(node)` notes where a run starts from, and `apply(node, noted, progress)` moves it on.
template <class Begin, class Apply>
class Change : public Motion {
public:
    // A negative duration counts as zero.
    Change(double seconds, Begin begin, Apply apply)
        : seconds_(std::max(0.0, seconds)), begin_(std::move(begin)), apply_(std::move(apply)) {}

    // Leaves out `noted_`, so the copy notes its own starting point when it is started.
    std::unique_ptr<Motion> clone() const override {
        return std::make_unique<Change>(seconds_, begin_, apply_);
    }
    double duration() const override { return seconds_; }
    void start(Node& node) override { noted_ = begin_(node); }
    void seek(const Playback& playback, double time) override {
        // With no duration the progress is 1 at once, which also avoids dividing zero by zero.
        // Under an easing that overshoots, progress can fall below 0 or rise above 1, and `apply`
        // has to cope with that.
        apply_(playback.node, noted_, seconds_ > 0 ? static_cast<float>(time / seconds_) : 1.f);
    }

private:
    double seconds_;
    Begin begin_;
    Apply apply_;
    // Renewed by each `start` and kept between seeks. `apply` may take it by reference and use it
    // as its memory from step to step, as `shift` and `animate` do.
    std::invoke_result_t<Begin, Node&> noted_{};
};

template <class Begin, class Apply>
Action change(double seconds, Begin begin, Apply apply) {
    return Action(std::make_unique<Change<Begin, Apply>>(seconds, std::move(begin), std::move(apply)));
}

// For changes that need no starting point. The noted 0 only fills the place.
template <class Apply>
Action change(double seconds, Apply apply) {
    return change(
        seconds, [](Node&) { return 0; },
        [apply](Node& node, int, float progress) { apply(node, progress); });
}

// Runs the effect once per round: with a duration of zero the first seek is already the end, and
// whoever plays it does not seek it again.
template <class Effect>
Action instant(Effect effect) {
    return change(0, [effect](Node& node, float) { effect(node); });
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, float progress) {
    return from * (1 - progress) + to * progress;
}

Point positionOf(Node& node) {
    return node.position();
}
Point scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}
float rotationOf(Node& node) {
    return node.rotation();
}

// Each jump is a parabola that peaks halfway. With two jumps, progress 0.25 gives phase 0.5 and
// the full height, while progress 0.5 and 1 give phase 0 and touch the ground. With no jumps the
// result stays 0, which is how the plain moves use it.
Point hop(float progress, float height, int jumps) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

/// Follows `offsetAt(progress)` from where the node is, and keeps whatever else has moved it meanwhile.
template <class Path>
Action shift(float seconds, Path offsetAt) {
    struct Track {
        Point start;
        Point last;
    };
    return change(
        seconds,
        [](Node& node) {
            return Track{node.position(), node.position()};
        },
        [offsetAt](Node& node, Track& track, float progress) {
            // Whatever moved the node since the last step is added to the start. If a move by 100
            // from 0 has reached 50 and something else pushes the node to 60, the start becomes 10
            // and the move ends at 110. Two such moves on one node therefore add up.
            track.start += node.position() - track.last;
            track.last = track.start + offsetAt(progress);
            node.setPosition(track.last);
        });
}

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

// The clamp absorbs overshoot: from 0 to 255 at progress 1.1 gives about 280, which becomes 255.
// It also keeps the narrowing to a byte in `tintTo` from wrapping round.
int mixLevel(int from, int to, float progress) {
    return std::clamp(static_cast<int>(std::lround(mix<float>(from, to, progress))), 0, 255);
}

/// The position that shows `wanted`, or else the nearest stretch of the range from `low` to `high`.
float keepInView(float wanted, float low, float high, float window) {
    // A range that fits in the window is centred: 0 to 300 in a window of 400 gives 50. Otherwise
    // the position keeps both edges outside: 0 to 1000 gives -600 to 0, so a wanted 50 becomes 0.
    // Testing the size first also keeps the clamp's lower limit below its upper one.
    return high - low <= window ? (window - high - low) / 2 : std::clamp(wanted, window - high, -low);
}

} // namespace

Action moveTo(float seconds, Point position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0, 0);
}

// Sets the position outright from the noted start, so anything else that moves the node meanwhile
// is overwritten, unlike in `jumpBy`.
Action jumpTo(float seconds, Point position, float height, int jumps) {
    return change(seconds, positionOf, [=](Node& node, Point from, float progress) {
        node.setPosition(mix(from, position, progress) + hop(progress, height, jumps));
    });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return shift(seconds, [=](float progress) { return offset * progress + hop(progress, height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [=](Node& node, Point from, float progress) {
        setScale(node, mix(from, {scaleX, scaleY}, progress));
    });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

// The target comes from the scale at the start of the round, so repeats compound: a factor of 2
// takes 1 to 2 and then 2 to 4.
Action scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, scaleOf, [=](Node& node, Point from, float progress) {
        setScale(node, mix(from, {from.x * factorX, from.y * factorY}, progress));
    });
}

Action rotateTo(float seconds, float angle) {
    return change(seconds, rotationOf, [=](Node& node, float from, float progress) {
        // From 350 to 10 the plain difference is -340, which is more than half a turn, so it
        // becomes 20. The node then goes from -10, the same angle as 350, up to 10.
        float turn = std::fmod(angle - from, 360.f);
        if (std::abs(turn) > 180)
            turn -= std::copysign(360.f, turn);
        // Counting back from the target makes the run end on exactly `angle`, not on an equal
        // angle some full turns away.
        node.setRotation(angle - turn * (1 - progress));
    });
}

Action rotateBy(float seconds, float angle) {
    return change(seconds, rotationOf,
                  [=](Node& node, float from, float progress) { node.setRotation(from + angle * progress); });
}

Action follow(Node* target, Rect boundary, Point focus) {
    // Being endless, it ignores its progress. Once the target is gone the node stays where it is,
    // though the action keeps running.
    return change(std::numeric_limits<double>::infinity(), [=, target = Weak(target)](Node& node, float) {
        if (!target)
            return;
        // With the target at 700 and the focus at 200, the node has to stand at -500.
        const Point wanted = focus - target->position();
        node.setPosition({keepInView(wanted.x, boundary.x, boundary.right(), windowSize().width),
                          keepInView(wanted.y, boundary.y, boundary.top(), windowSize().height)});
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float progress) { node.setOpacity(mixLevel(from, opacity, progress)); });
}

Action fadeIn(float seconds) {
    return change(seconds, [](Node& node, float progress) { node.setOpacity(mixLevel(0, 255, progress)); });
}

Action fadeOut(float seconds) {
    return change(seconds, [](Node& node, float progress) { node.setOpacity(mixLevel(255, 0, progress)); });
}

Action tintTo(float seconds, Color color) {
    return change(
        seconds, [](Node& node) { return node.color(); },
        [=](Node& node, Color from, float progress) {
            const auto channel = [=](int a, int b) {
                return static_cast<std::uint8_t>(mixLevel(a, b, progress));
            };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        });
}

Action blink(float seconds, int times) {
    return change(
        seconds, [](Node& node) { return node.isVisible(); },
        [=](Node& node, bool wasVisible, float progress) {
            // Each round is hidden for its first half and shown for its second. At progress 1 the
            // remainder would be 0 and hide the node, so the end restores the noted state instead.
            node.setVisible(progress >= 1 ? wasVisible
                                          : std::fmod(progress * static_cast<float>(times), 1.f) > 0.5f);
        });
}

Action animate(const std::vector<std::string>& names, float secondsEach, bool restore) {
    // Looked up once, when the action is made, and shared by all its copies.
    const auto frames = std::make_shared<std::vector<Picture>>();
    for (const auto& name : names)
        frames->push_back(pictures().get(name));

    struct Showing {
        Sprite* sprite = nullptr;
        Picture before;
        // No real frame is -1, so the first seek always sets a picture.
        int frame = -1;
    };
    const int count = static_cast<int>(names.size());
    return change(
        secondsEach * static_cast<double>(count),
        [restore](Node& node) {
            // On a node that is not a sprite nothing is shown, but the action still takes its
            // time.
            auto* sprite = dynamic_cast<Sprite*>(&node);
            return Showing{sprite, sprite && restore ? sprite->picture() : Picture{}};
        },
        [=](Node&, Showing& showing, float progress) {
            if (!showing.sprite || count == 0)
                return;
            // The small addition keeps a progress just short of a frame's start, such as 0.99999
            // of a frame, from showing the previous one again. At progress 1 the clamp holds the
            // last frame.
            const int frame =
                std::clamp(static_cast<int>(progress * static_cast<float>(count) + 1e-3f), 0, count - 1);
            if (restore && progress >= 1)
                showing.sprite->setPicture(showing.before);
            else if (std::exchange(showing.frame, frame) != frame)
                showing.sprite->setPicture((*frames)[frame]);
        });
}

// With a duration of zero it reports `to` once and nothing before it.
Action tween(float seconds, float from, float to, Callback<float> report) {
    return change(seconds, [=](Node&, float progress) { report(mix(from, to, progress)); });
}

Action animateWith(float seconds, std::function<void(Node&, float)> apply) {
    return change(seconds, std::move(apply));
}

// Does nothing to the node; only its duration matters, as it holds back the later steps of a
// sequence.
Action delay(float seconds) {
    return change(seconds, [](Node&, float) {});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

// A move of no duration gets progress 1 at once and lands exactly on the position.
Action place(Point position) {
    return moveTo(0, position);
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action playSound(std::string name) {
    return instant([name = std::move(name)](Node&) { audio().playEffect(name); });
}

Action call(Callback<Node*> callback) {
    return instant([callback = std::move(callback)](Node& node) { callback(&node); });
}

} // namespace engine
