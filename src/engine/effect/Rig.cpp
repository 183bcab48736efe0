/*
 * Plays keyframes on a tree of nodes, one joint a bone. `play` chooses the animation and the mix,
 * `start` resets the counters and fetches the pictures, and from then on the scheduled `step`
 * counts on, poses the joints and calls the listeners. `animation_` points into `data_`, so the
 * animations must stay in place for as long as the rig lives.
 */
#include "engine/effect/Rig.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/PictureCache.h"

namespace engine {
namespace {

constexpr std::string_view kTimer = "rig";

/// Times are compared in whole steps, so that rounding never adds one.
int toSteps(float seconds) {
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

float toSeconds(int steps) {
    return static_cast<float>(steps) / kStepsPerSecond;
}

} // namespace

Rig::Rig(std::string_view file, float scale)
    : data_(RigData::load(file).value_or(RigData{})), root_(addChild(Node::create())) {
    root_->setScale(scale * data_.scale);
    setSize(data_.size * root_->scale());
    setAnchor(anchor::center);
    root_->setPosition(size().center());

    // A parent comes before its children in the list, so its joint is already there.
    for (const RigBone& bone : data_.bones) {
        Node* parent = bone.parent < 0 ? root_ : joints_[bone.parent].node;
        Node* node = parent->addChild(Node::create(), bone.z);
        Sprite* sprite = node->addChild(Sprite::create());
        sprite->setAnchor(bone.anchor);
        joints_.push_back({node, sprite});
    }
    start(data_.rest);
}

void Rig::setMix(std::string from, std::string to, float seconds) {
    mixes_.push_back({std::move(from), std::move(to), seconds});
}

void Rig::play(std::string_view name, Loop loop, RigListeners listeners) {
    const RigAnimation* found = data_.findAnimation(name);
    if (!found && !data_.file.empty())
        log::error("the rig {} has no animation \"{}\"", data_.file, name);

    // The mix is looked up before `start`, which replaces the `animation_` it compares with. Of
    // several mixes for one pair the last counts.
    mixSeconds_ = 0;
    for (const Mix& mix : mixes_)
        if (mix.from == animation_->name && mix.to == name)
            mixSeconds_ = mix.seconds;
    loops_ = found && (loop == Loop::AsInFile ? found->loops : loop == Loop::Forever);
    listeners_ = std::move(listeners);
    start(found ? *found : data_.rest);
    schedule(kTimer, 0, {this, &Rig::step});
}

void Rig::start(const RigAnimation& animation) {
    animation_ = &animation;
    ++plays_;
    steps_ = passSteps_ = 0;
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint& joint = joints_[i];
        const RigMotion& motion = animation.motions[i];
        // This is the pose last shown, so a change in the middle of a mix goes on from there.
        joint.mixedFrom = joint.pose;
        joint.node->setVisible(motion.shown);
        // It points into `pictures`, which is refilled here; null makes `pose` set the picture
        // anew.
        joint.shown = nullptr;
        joint.pictures.clear();
        for (const auto& key : motion.pictures)
            joint.pictures.push_back(motion.shown && !key.name.empty() ? pictures().get(key.name)
                                                                       : Picture{});
    }
    pose();
}

void Rig::step() {
    ++steps_;
    ++passSteps_;
    pose();
    if (!sendEvents() || passSteps_ < toSteps(animation_->length))
        return;

    // `steps_` is not reset, so a loop does not mix again with each pass.
    passSteps_ = 0;
    // The timer goes before the listeners are called, so that one which calls `play` keeps its new
    // timer.
    if (!loops_)
        unschedule(kTimer);
    // Copied beforehand, because a `play` inside `complete` replaces `listeners_`.
    const Callback<> end = loops_ ? Callback<>{} : listeners_.end;
    listeners_.complete();
    end();
}

bool Rig::sendEvents() {
    const int play = plays_;
    // The first step of a pass is number 1, so an event at time 0 is sent there and not lost. Once
    // a listener has called `play`, the remaining events are skipped.
    for (const auto& event : animation_->events)
        if (play == plays_ && std::max(1, toSteps(event.time)) == passSteps_)
            listeners_.event(event.name);
    return play == plays_;
}

void Rig::pose() {
    const float time = toSeconds(passSteps_);
    // In a mix of 0.2 seconds, 0.05 seconds give 0.25. Without a mix the test fails, so nothing is
    // divided by 0.
    const float mixed = toSeconds(steps_) < mixSeconds_ ? toSeconds(steps_) / mixSeconds_ : 1;
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint& joint = joints_[i];
        const RigMotion& motion = animation_->motions[i];
        joint.pose = motion.poseAt(time, data_.bones[i].rest);
        if (mixed < 1)
            joint.pose = joint.mixedFrom.toward(joint.pose, mixed);
        joint.node->setPosition(joint.pose.position);
        joint.node->setRotation(joint.pose.turn);
        joint.node->setScale(joint.pose.scale.x, joint.pose.scale.y);

        const Picture* picture = &joint.pictures[motion.pictureAt(time)];
        if (std::exchange(joint.shown, picture) != picture)
            joint.sprite->setPicture(*picture);
    }
    passOpacity();
}

void Rig::passOpacity() {
    // Parents come first, so their opacity is already the new one: a rig at 200 gives 100 to a
    // bone of 0.5, and 50 to that bone's child of 0.5.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const int parent = data_.bones[i].parent;
        const int above = parent < 0 ? opacity() : joints_[parent].sprite->opacity();
        joints_[i].sprite->setOpacity(static_cast<int>(std::lround(above * joints_[i].pose.opacity)));
    }
}

void Rig::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    passOpacity();
}

void Rig::setColor(Color color) {
    Node::setColor(color);
    for (Joint& joint : joints_)
        joint.sprite->setColor(color);
}

Node* Rig::bone(std::string_view name) const {
    const int index = data_.boneIndex(name);
    return index < 0 ? nullptr : joints_[index].node.get();
}

Point Rig::bonePosition(std::string_view name) const {
    const int index = data_.boneIndex(name);
    return index < 0 ? Point{} : data_.bones[index].rest.position * root_->scale();
}

} // namespace engine
