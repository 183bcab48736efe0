/*
 * Works out the pose and the picture of a bone at a given time. Tracks and pictures both look for
 * the first key after that time and take the one before it as the last reached, which is a binary
 * search and needs keys in order of time.
 */
#include "engine/effect/RigData.h"

namespace engine {
namespace {

Point between(Point from, Point to, float fraction) {
    return from + (to - from) * fraction;
}

// With a period of 2, time 5 becomes 1.
float within(float period, float time) {
    return period > 0 ? std::fmod(time, period) : time;
}

/// The first key after `time`.
template <class Key>
auto nextKey(const std::vector<Key>& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time,
                            [](float t, const Key& key) { return t < key.time; });
}

} // namespace

RigPose RigPose::toward(const RigPose& other, float fraction) const {
    return {between(position, other.position, fraction), std::lerp(turn, other.turn, fraction),
            between(scale, other.scale, fraction), std::lerp(opacity, other.opacity, fraction)};
}

Point RigTrack::at(float time, Point withoutKeys) const {
    if (keys.empty())
        return withoutKeys;
    const auto next = nextKey(keys, time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    // `next` is later than `time` and `last` is not, so the divisor is above 0 even where two keys
    // share a time; such a pair makes a jump.
    return between(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

RigPose RigMotion::poseAt(float time, const RigPose& rest) const {
    time = within(period, time);
    // Moves and turns are added to the rest pose and scales multiply it, but an opacity track
    // replaces the bone's own.
    const Point stretch = scale.at(time, {1, 1});
    return {rest.position + move.at(time, {}),
            rest.turn + turn.at(time, {}).x,
            {rest.scale.x * stretch.x, rest.scale.y * stretch.y},
            std::clamp(opacity.at(time, {rest.opacity, 0}).x, 0.f, 1.f)};
}

std::size_t RigMotion::pictureAt(float time) const {
    // The bone's own picture has a key before time 0, so the index does not fall below 0.
    return nextKey(pictures, within(period, time)) - pictures.begin() - 1;
}

int RigData::boneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &RigBone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const RigAnimation* RigData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &RigAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace engine
