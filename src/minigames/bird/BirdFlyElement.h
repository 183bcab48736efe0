// Something in the bird's way: a star, a balloon or a dark cloud.
#pragma once

#include "engine/scene/Sprite.h"

class BirdFlyElement : public engine::Sprite {
public:
    enum class Kind { Star, LightBalloon, HeavyBalloon, DarkCloud };

    struct Traits {
        std::string_view picture;
        std::string_view string; ///< What hangs under a balloon.
        std::string_view note;   ///< The picture of `seconds`.
        std::string_view sound;
        int seconds;      ///< Added to the clock on a touch.
        int fewest, most; ///< In a wave.
        float reach;      ///< The share of its and the bird's size that counts for a touch.
    };

    static const Traits& traitsOf(Kind kind);
    /// What a wave is made of, this far from the start, for a `draw` from 1 to 99.
    static Kind kindAt(float distance, int draw);

    /// At a random height that suits its kind.
    explicit BirdFlyElement(Kind kind);

    Kind kind() const { return kind_; }
    const Traits& traits() const { return traitsOf(kind_); }
    bool isBalloon() const { return !traits().string.empty(); }
    /// One frame of a balloon's rise, which starts shortly before it comes into view.
    void drift();

private:
    Kind kind_;
    float driftSpeed_ = 0;
};
