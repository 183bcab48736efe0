// Easings: pure functions from the fraction of time passed to the fraction of the way made.
#pragma once

namespace engine {

struct Easing {
    float (*curve)(float time, float parameter) = nullptr; ///< Null is linear.
    float parameter = 0;

    /// Exactly 0 at 0 and 1 at 1; it may overshoot between.
    float operator()(float time) const {
        return time <= 0 ? 0 : time >= 1 ? 1 : curve ? curve(time, parameter) : time;
    }
};

namespace ease {

Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);

extern const Easing linear;
extern const Easing sineIn, sineOut, sineInOut;
extern const Easing exponentialIn, exponentialOut, exponentialInOut;
extern const Easing backIn, backOut, backInOut;
extern const Easing bounceOut;
extern const Easing elasticOut;

} // namespace ease
} // namespace engine
