// The content of a rig file, and the pose of a bone at any time of an animation.
#pragma once

#include "engine/action/Easing.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RigPose {
    Point position;
    float turn = 0;
    Point scale{1, 1};
    float opacity = 1;

    /// The pose at this fraction of the way to another.
    RigPose toward(const RigPose& other, float fraction) const;
};

struct RigBone {
    std::string name;
    int parent = -1; ///< An earlier bone.
    std::string picture;
    Point anchor = anchor::center;
    RigPose rest;
    int z = 0;
    bool hidden = false;
};

/// A value over time. A single number is kept in both coordinates.
struct RigTrack {
    struct Key {
        float time;
        Point value;
        Easing easing; ///< Of the way to this key.
    };
    std::vector<Key> keys;

    Point at(float time, Point withoutKeys) const;
};

/// What one bone does in one animation.
struct RigMotion {
    struct PictureKey {
        float time;
        std::string name;
    };

    bool shown = true;
    float period = 0; ///< Seconds after which the keys repeat; 0 if they do not.
    RigTrack move, turn, scale, opacity;
    std::vector<PictureKey> pictures; ///< Never empty: the first is the bone's own.

    RigPose poseAt(float time, const RigPose& rest) const;
    std::size_t pictureAt(float time) const;
};

struct RigAnimation {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<RigMotion> motions; ///< One a bone.
    std::vector<Event> events;
};

struct RigData {
    /// A file that is missing or damaged is logged, and gives nothing.
    static std::optional<RigData> load(std::string_view file);

    /// -1 if there is none.
    int boneIndex(std::string_view name) const;
    const RigAnimation* findAnimation(std::string_view name) const;

    std::string file;
    Size size;
    float scale = 1;
    std::vector<RigBone> bones;
    RigAnimation rest; ///< Moves nothing and takes no time.
    std::vector<RigAnimation> animations;
};

} // namespace engine
