/*
 * Keeps two Mersenne Twister generators in one service, both started from `playSeed`, so that
 * seeding one never disturbs the other.
 */
#include "engine/core/Random.h"

#include "engine/core/Service.h"

#include <random>

namespace engine::rng {
namespace {

struct Sources {
    std::uint32_t playSeed = std::random_device{}();
    // The complement keeps the two generators from starting on the same sequence.
    std::mt19937 seedable{~playSeed};
    std::mt19937 unseeded{playSeed};
};

} // namespace

int next31() {
    return static_cast<int>(service<Sources>().seedable() >> 1);
}

float fraction31() {
    // The quotient is below 1, but rounding it to float can give exactly 1.
    return static_cast<float>(next31() / 0x1p31);
}

void seed31(std::int64_t seed) {
    auto& sources = service<Sources>();
    sources.seedable.seed(static_cast<std::uint32_t>(seed) ^ ~sources.playSeed);
}

std::uint32_t next32() {
    return static_cast<std::uint32_t>(service<Sources>().unseeded());
}

int below(int count) {
    return count > 0 ? static_cast<int>(next32() % static_cast<unsigned>(count)) : 0;
}

float between(float low, float high) {
    return low + (high - low) * static_cast<float>(next32() / 0x1p32);
}

void seedAll(std::uint32_t seed) {
    auto& sources = service<Sources>();
    sources.playSeed = seed;
    sources.unseeded.seed(seed);
    // Must follow the new `playSeed`, which `seed31` mixes in; 0 leaves just its complement, as at
    // construction.
    seed31(0);
}

} // namespace engine::rng
