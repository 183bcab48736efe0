// Plays a skeletal animation file: pictures on a tree of bones, moved by keyframes. assets/README.md has the
// format.
//
//     chest->play("open", Rig::Loop::Once, {.complete = {this, &Chest::opened}});
#pragma once

#include "engine/effect/RigData.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// They belong to one `play`, and are dropped by the next.
struct RigListeners {
    Callback<> complete;              ///< After each pass.
    Callback<> end;                   ///< After the `complete` of an animation that does not loop.
    Callback<std::string_view> event; ///< At each of the file's events, with its name.
};

/// It has the size that its file declares, with the anchor in the middle, and passes its colour and opacity
/// to its own pictures. Its file is read when it is made and let go with it.
class Rig : public Node {
public:
    enum class Loop { AsInFile, Once, Forever };

    /// Never null: a file that does not load is logged, and the rig is empty. `scale` sizes the rig's own
    /// pictures and not its children.
    static Rig* create(std::string_view file, float scale = 1) { return make<Rig>(file, scale); }
    Rig(std::string_view file, float scale);

    /// An animation that the file lacks is logged, and is over at the next step.
    void play(std::string_view animation, Loop loop = Loop::AsInFile, RigListeners listeners = {});
    /// The one playing, or the last one played.
    std::string_view animation() const { return animation_->name; }
    /// Makes the change from one animation to another glide instead of jump.
    void setMix(std::string from, std::string to, float seconds);

    /// The node that moves with a bone, or null. Its origin is the bone's pivot.
    Node* bone(std::string_view name) const;
    /// Where the file puts a bone: from its parent's pivot, or from the rig's centre.
    Point bonePosition(std::string_view name) const;

    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    struct Joint {
        Ref<Node> node;
        Ref<Sprite> sprite;
        RigPose pose;
        RigPose mixedFrom;
        std::vector<Picture> pictures; ///< One for each picture key of the current animation.
        const Picture* shown = nullptr;
    };
    struct Mix {
        std::string from, to;
        float seconds;
    };

    void start(const RigAnimation& animation);
    void step();
    /// False if a listener has started another animation.
    bool sendEvents();
    void pose();
    void passOpacity();

    RigData data_;
    Ref<Node> root_;
    std::vector<Joint> joints_; ///< One a bone.
    std::vector<Mix> mixes_;

    const RigAnimation* animation_ = &data_.rest;
    RigListeners listeners_;
    bool loops_ = false;
    int plays_ = 0;     ///< Tells a step that a listener has started another animation.
    int steps_ = 0;     ///< Since the animation started.
    int passSteps_ = 0; ///< Since the pass started.
    float mixSeconds_ = 0;
};

} // namespace engine
