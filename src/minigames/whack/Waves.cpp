/*
 * Turns the seconds played and a few random draws into the next wave. `next` finds the band, sets
 * new quotas when a later band begins, lets the band's table choose a wave and then adds it to
 * what was given, so `left` shrinks from wave to wave. The tables only read this state. Mostly, a
 * draw out of a thousand settles how many items come up and one out of a hundred settles the mix.
 */
#include "minigames/whack/Waves.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace whack {
namespace {

using enum Kind;

// One small coin, double coin, armoured coin, clock and bomb.
constexpr Wave s{{1}}, d{{0, 1}}, a{{0, 0, 1}}, c{{0, 0, 0, 1}}, b{{0, 0, 0, 0, 1}};
constexpr Wave kNone;

bool between(int number, int low, int high) {
    return number >= low && number <= high;
}

struct Chance {
    int below;
    Wave wave;
};

/// The first wave whose bound is above `value`.
Wave choose(int value, std::initializer_list<Chance> chances) {
    // The bounds must rise, and the last must lie above any value that can come, because the end
    // is not checked. With bounds 33, 66 and 100, a value of 33 takes the second wave.
    return std::ranges::find_if(chances, [value](const Chance& chance) { return value < chance.below; })
        ->wave;
}

/// Band 1 is seconds 1 to 5, and the five after it are ten seconds each. Outside them it is 0.
int bandOf(int seconds) {
    // Adding 14 before the whole-number division places the steps: 5 gives 19 / 10 = 1, 6 gives 20
    // / 10 = 2 and 55 gives 69 / 10 = 6.
    return between(seconds, 1, 55) ? (seconds + 14) / 10 : 0;
}

} // namespace

Waves::Waves(Draw draw) : draw_(std::move(draw)) {
    if (!draw_)
        draw_ = [](int count) { return engine::rng::next31() % count; };
}

Wave Waves::next(int seconds) {
    // Indexed by band, so band 0 shares the last table with band 6.
    constexpr Wave (Waves::*tables[])()
        const = {&Waves::tableF, &Waves::tableA, &Waves::tableB, &Waves::tableC,
                 &Waves::tableD, &Waves::tableE, &Waves::tableF};
    const int band = bandOf(seconds);
    // Only a higher band brings new quotas. After second 55 the band falls to 0, which leaves band
    // 6's quotas and counts in force, so its remaining bombs can still come.
    if (band > band_)
        enterBand(band);
    // Counted before the table runs, so the first wave of a band sees 1.
    ++wavesInBand_;
    const Wave wave = (this->*tables[band])();
    given_ = given_ + wave;
    return wave;
}

void Waves::enterBand(int band) {
    struct Quota {
        int least = -1, choices = 1;
    };
    // Double coins, armoured coins, clocks, bombs.
    constexpr Quota kQuotas[][4] = {
        {{3, 3}, {}, {}, {}},         //
        {{3, 3}, {1, 3}, {}, {}},     //
        {{3, 3}, {1, 3}, {1, 1}, {}}, //
        {{}, {}, {}, {1, 3}},         //
        {{}, {0, 4}, {1, 1}, {2, 3}}, //
        {{}, {}, {}, {3, 2}},
    };
    band_ = band;
    wavesInBand_ = 0;
    given_ = kNone;
    // Starts at 1 because small coins have no quota. A draw is made even where there is one
    // choice, so entering a band takes four draws.
    for (int kind = 1; const auto [least, choices] : kQuotas[band - 1])
        quotas_.counts[kind++] = least + draw(choices);
}

// What the tables of the second and third band share.

Wave Waves::single(int v) const {
    // When only one of the two rarer coins is left and none of it was given in this band, it comes
    // whatever `v` is. After that its chance is even.
    const bool doubles = left(DoubleCoin) > 0, armoured = left(ArmouredCoin) > 0;
    if (doubles && armoured)
        return choose(v, {{33, d}, {66, a}, {100, s}});
    if (doubles)
        return v < 50 || given_[DoubleCoin] == 0 ? d : s;
    return armoured && (v < 50 || given_[ArmouredCoin] == 0) ? a : s;
}

Wave Waves::pair() const {
    const bool armoured = left(ArmouredCoin) > 0;
    // The draw happens only when both kinds are left, so the quotas affect how many numbers are
    // used up.
    if (left(DoubleCoin) > 0)
        return s + (armoured && percent() >= 50 ? a : d);
    return s + (armoured ? a : s);
}

/// `doubles` and `armoured` are how many of those are due in this wave.
Wave Waves::group(int size, int doubles, int armoured) const {
    // `count` of the `size` places go to `item` and small coins fill the rest: with size 3, one
    // double gives 2 * s + d. A `count` above `size` would make the small coins negative.
    const auto with = [size](int count, Wave item) { return (size - count) * s + count * item; };
    if (left(DoubleCoin) <= 0 && left(ArmouredCoin) <= 0)
        return size * s;
    // Such a wave stays empty. In the second band's first wave, 5 doubles and 3 armoured coins
    // left make 2 and 1 due.
    if (doubles + armoured == 3)
        return kNone;
    const int v = percent();
    if (doubles + armoured < 3) {
        // If the kind of a range is not due, the number slides on to the next test: 20 with no
        // doubles and one armoured coin due gives that armoured coin.
        if (v < 40 && between(doubles, 1, 2))
            return with(doubles, d);
        if (v < 80 && between(armoured, 1, 2))
            return with(armoured, a);
        return left(DoubleCoin) < 1 || left(ArmouredCoin) < 1 ? size * s : (size - 2) * s + d + a;
    }
    if (v < 40)
        return s + d + a;
    if (v < 60 && between(doubles, 1, 3))
        return with(doubles, d);
    if (v < 80 && between(armoured, 1, 3))
        return with(armoured, a);
    return with(1, armoured >= 1 ? a : d);
}

Wave Waves::tableA() const {
    const int doubles = left(DoubleCoin);
    if (permille() < 650)
        return doubles > 0 && percent() < 50 ? d : s;
    // With two or more doubles left, pairs are s + d in 50 of 100 cases, 2 * d in 15 and 2 * s in
    // 35. A single double left rules out 2 * d, which keeps to the quota.
    if (doubles > 0 && percent() < 50)
        return s + d;
    return doubles > 1 && percent() < 30 ? 2 * d : 2 * s;
}

Wave Waves::tableB() const {
    // The share falls with each wave of the band. Of 4 left, 4 * 5 / 10 = 2 are due in the first
    // wave, and in the sixth nothing is.
    const auto due = [this](Kind kind) { return left(kind) * (6 - wavesInBand_) / 10; };
    const int u = permille();
    return u < 351 ? group(3, due(DoubleCoin), due(ArmouredCoin)) : u < 684 ? pair() : single(percent());
}

Wave Waves::tableC() const {
    const int u = permille();
    const int v = percent();
    const int size = u <= 52 ? 4 : u < 263 ? 3 : u < 631 ? 2 : 1;
    // The clock takes one place of the wave, so size 3 gives 2 * s + c. Its quota here is one, so
    // this can happen once in the band.
    if (left(Clock) > 0 && v < 50)
        return (size - 1) * s + c;
    return size == 1   ? single(v)
           : size == 2 ? pair()
                       : group(size, left(DoubleCoin) / 2, left(ArmouredCoin) / 2);
}

Wave Waves::tableD() const {
    const int u = permille();
    const int v = percent();
    // Bombs are the only kind with a quota in this band, so the coins below come without limit.
    // The bounds on `u` give four, three, two or one item.
    if (left(Bomb) <= 0)
        return choose(
            u, {{53, choose(v, {{40, 2 * s + d + a}, {60, 3 * s + a}, {80, 3 * s + d}, {100, 3 * d + a}})},
                {158, choose(v, {{30, s + d + a}, {50, 2 * s + a}, {70, 2 * s + d}, {100, 2 * d + a}})},
                {632, choose(v, {{33, d + a}, {66, s + a}, {100, s + d}})},
                {1000, choose(v, {{33, s}, {66, a}, {100, d}})}});
    // A draw of its own, made only while bombs are left. The choices below are all evaluated
    // before one is picked, but they draw nothing themselves.
    const bool plain = percent() < 50;
    return choose(
        u, {{53, choose(v, {{30, 3 * s + b}, {60, 2 * s + d + b}, {80, s + d + a + b}, {100, 3 * d + a}})},
            {158, plain ? 2 * s + b : choose(v, {{60, s + d + b}, {80, d + a + b}, {100, 2 * d + a}})},
            {632, plain ? s + b : choose(v, {{60, d + b}, {80, a + b}, {100, s + d}})},
            {1000, choose(v, {{50, b}, {66, a}, {100, d}})}});
}

Wave Waves::tableE() const {
    const int u = permille();
    const int v = percent();
    const int size = u <= 435 ? 4 : u <= 819 ? 3 : u <= 973 ? 2 : 1;
    // Kept as 0 or 1 so that they can be multiplied into the sum. With both left, size 4 gives 2 *
    // s + c + b, while size 1 has room for one and prefers the bomb.
    const int clock = left(Clock) > 0, bomb = left(Bomb) > 0;
    const int armoured = left(ArmouredCoin); // At most 3.

    if ((clock || bomb) && v < 50)
        return size == 1 ? (bomb ? b : c) : (size - clock - bomb) * s + clock * c + bomb * b;
    if (armoured > 0) {
        // Used for sizes 3 and 4 only. With 3 armoured coins left, size 2 would come to -1 small
        // coins.
        const Wave allDue = (size - armoured) * s + armoured * a;
        switch (size) {
        case 4: return choose(v, {{40, 2 * s + d + a}, {80, allDue}, {100, 3 * s + a}});
        case 3: return choose(v, {{60, s + d + a}, {80, allDue}, {100, 2 * s + a}});
        case 2: return v < 60 ? s + a : d + a;
        default: return v < 70 ? a : s;
        }
    }
    switch (size) {
    case 4: return choose(v, {{40, 3 * s + d}, {80, 2 * s + 2 * d}, {90, s + 3 * d}, {100, 4 * s}});
    case 3: return choose(v, {{40, 2 * s + d}, {90, s + 2 * d}, {100, 3 * s}});
    case 2: return v < 40 ? s + d : 2 * d;
    default: return between(v, 60, 79) ? s : d;
    }
}

Wave Waves::tableF() const {
    const int u = permille();
    const int v = percent();
    // Before the first band the bomb quota is -1, so second 0 also takes this branch and brings no
    // bomb.
    if (left(Bomb) <= 0)
        return choose(
            u,
            {{568, choose(v, {{50, s + 2 * d + a}, {80, 2 * s + d + a}, {90, s + d + 2 * a}, {100, 4 * s}})},
             {795, choose(v, {{40, 2 * d + a}, {70, s + d + a}, {90, d + 2 * a}, {100, 3 * s}})},
             {931, choose(v, {{43, s + a}, {66, d + a}, {100, s + d}})},
             {1000, choose(v, {{43, s}, {66, d}, {100, a}})}});
    // Depending on the row, 70 or 80 of 100 waves hold a bomb, and never more than one, so the
    // quota of 3 or 4 spreads over several waves.
    return choose(
        u, {{568, choose(v, {{50, 3 * s + b}, {80, 2 * s + d + b}, {90, s + d + 2 * a}, {100, 4 * s}})},
            {795, choose(v, {{50, 2 * s + b}, {80, s + d + b}, {90, d + 2 * a}, {100, 3 * s}})},
            {931, choose(v, {{50, s + b}, {70, d + b}, {100, s + d}})},
            {1000, choose(v, {{50, b}, {70, d + b}, {100, a}})}});
}

} // namespace whack
