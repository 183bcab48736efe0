#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

using Curve = float (*)(float, float);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f; // Goes a tenth of the way too far.

// The curves are written as they ease in; the other two forms follow from that.
float power(float t, float rate) {
    return std::pow(t, rate);
}
float sine(float t, float) {
    return 1 - std::cos(t * kPi / 2);
}
float exponential(float t, float) {
    return std::exp2(10 * (t - 1));
}
float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <Curve curve>
float mirrored(float t, float parameter) {
    return 1 - curve(1 - t, parameter);
}

template <Curve curve>
float bothWays(float t, float parameter) {
    return t < 0.5f ? curve(2 * t, parameter) / 2 : 1 - curve(2 - 2 * t, parameter) / 2;
}

/// A fall and three bounces, each a quarter as high as the one before.
float bounces(float t, float) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float spring(float t, float period) {
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period);
}

} // namespace

Easing in(float rate) {
    return {power, rate};
}
Easing out(float rate) {
    return {power, 1 / rate};
}
Easing inOut(float rate) {
    return {bothWays<power>, rate};
}

const Easing linear{};
const Easing sineIn{sine}, sineOut{mirrored<sine>}, sineInOut{bothWays<sine>};
const Easing exponentialIn{exponential}, exponentialOut{mirrored<exponential>},
    exponentialInOut{bothWays<exponential>};
const Easing backIn{back, kOvershoot}, backOut{mirrored<back>, kOvershoot};
const Easing backInOut{bothWays<back>, kOvershoot * 1.525f};
const Easing bounceOut{bounces};
const Easing elasticOut{spring, 0.3f};

} // namespace engine::ease
