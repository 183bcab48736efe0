// The content of a particle file. Lengths are in design points, times in seconds and angles in degrees.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Texture.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct ParticleRecipe {
    /// Each particle draws its own value.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// A file that is missing or damaged is logged, and gives nothing.
    static std::optional<ParticleRecipe> load(std::string_view file);

    std::vector<Picture> pictures;
    std::vector<Color> colors;

    float burst = 0;    ///< How many are thrown at the start.
    float rate = 0;     ///< How many more a second.
    float duration = 0; ///< Of the throwing; below 0 it never ends.
    Size area;          ///< Around the node, in which they appear.

    Range life{1, 1};
    Range direction{0, 360}; ///< Clockwise from straight up.
    Range speed;
    Range size{10, 10}; ///< The width.
    Range spin;         ///< A second. Without spin a particle points up along its path.
    float growth = 1;   ///< The size at the end, as a multiple of that at the start.
    float opacity = 1;
    float gravity = 0;
    float drag = 0;    ///< The speed falls to 1/e in 1/drag seconds.
    float sway = 0;    ///< How far it swings from side to side.
    float flutter = 0; ///< Turns a second about its own upright axis, like falling paper.
};

} // namespace engine
