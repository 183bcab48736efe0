// Decides what comes up in each wave of the whack game. The seconds played fall into bands; each band has its
// own table of waves, and its quotas of the rarer items.
#pragma once

#include <array>
#include <functional>

namespace whack {

enum class Kind { SmallCoin, DoubleCoin, ArmouredCoin, Clock, Bomb };

/// How many of each kind. The tables write a wave as a sum, such as `2 * s + d`.
struct Wave {
    std::array<int, 5> counts{};

    constexpr int operator[](Kind kind) const { return counts[static_cast<int>(kind)]; }
    constexpr bool operator==(const Wave&) const = default;

    constexpr Wave operator+(Wave other) const {
        for (std::size_t i = 0; i < counts.size(); ++i)
            other.counts[i] += counts[i];
        return other;
    }
    friend constexpr Wave operator*(int times, Wave wave) {
        for (int& count : wave.counts)
            count *= times;
        return wave;
    }
};

class Waves {
public:
    /// Gives a number from 0 to `count` - 1.
    using Draw = std::function<int(int count)>;

    /// Without a draw, the numbers come from the game's seedable source.
    explicit Waves(Draw draw = {});

    /// The wave that comes after so many seconds of play. It may be empty.
    Wave next(int seconds);

private:
    int draw(int count) const { return draw_(count); }
    int permille() const { return draw(1000); }
    int percent() const { return draw(100); }
    void enterBand(int band);
    /// What is left of the band's quota. Without a quota it is negative.
    int left(Kind kind) const { return quotas_[kind] - given_[kind]; }

    Wave tableA() const;
    Wave tableB() const;
    Wave tableC() const;
    Wave tableD() const;
    Wave tableE() const;
    Wave tableF() const;
    Wave single(int draw) const;
    Wave pair() const;
    Wave group(int size, int doubles, int armoured) const;

    Draw draw_;
    int band_ = 0;
    int wavesInBand_ = 0;
    Wave quotas_{{0, -1, -1, -1, -1}};
    Wave given_;
};

} // namespace whack
