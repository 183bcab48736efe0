// Stereo sound in memory, with the operations that put layers together and give every sound one finish.
#pragma once

#include <span>
#include <vector>

namespace bake {

/// Levels are in decibels, 0 being full scale.
class Waveform {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    Waveform() = default;
    explicit Waveform(std::vector<float> interleaved) : samples_(std::move(interleaved)) {}

    std::span<const float> samples() const { return samples_; }
    bool isSilent() const;

    /// Adds `layer` from `start` seconds on, growing to hold it.
    void mix(const Waveform& layer, float start);

    /// Sets the loudest tenth of a second to `level`, or lower where a peak would come close to clipping.
    void levelTo(float level);

    /// Cuts the inaudible start and end, and fades the cuts so that they do not click.
    void trim();

    /// Makes the sound exactly `seconds` long. What rings on past the end is laid over the start, where it
    /// is heard when the sound repeats.
    void foldIntoLoop(float seconds);

private:
    float peak() const;
    float loudness() const;

    std::vector<float> samples_;
};

} // namespace bake
