// The game's two random sources. `seedAll` makes both, and so a whole play, repeatable.
#pragma once

#include <cstdint>

namespace engine::rng {

/// 0 to 2^31 - 1, from the source that the game may seed.
int next31();
/// 0 to 1, from the same source.
float fraction31();
void seed31(std::int64_t seed);

/// Any 32-bit number, from the source that the game never seeds.
std::uint32_t next32();
/// 0 to `count` - 1 from the 32-bit source; 0 if `count` is not positive.
int below(int count);
/// `low` to `high` from the 32-bit source.
float between(float low, float high);

/// Seeds both sources, and varies what `seed31` gives from then on.
void seedAll(std::uint32_t seed);

} // namespace engine::rng
