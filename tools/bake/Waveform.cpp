/*
 * Works on interleaved stereo samples in place: layers are added together, then the result can be
 * scaled, cut, faded or folded into a loop. Lengths in seconds become sample counts that cover
 * whole left and right pairs, which keeps the channels from swapping. Levels in decibels become
 * plain factors, measured against the peak and the loudest window.
 */
#include "bake/Waveform.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float kCeiling = -4;    // leaves room for the encoder's overshoot and for the music underneath
constexpr float kInaudible = -48; // below the sound's own peak
constexpr float kLoudnessWindow = 0.1f;
constexpr float kFadeIn = 0.001f;
constexpr float kFadeOut = 0.02f;

float amplitude(float decibels) {
    // 20 decibels are a factor of ten: -20 gives 0.1 and 0 gives 1.
    return std::pow(10.f, decibels / 20);
}

size_t samplesIn(float seconds) {
    // Rounds before it multiplies by the channels, so the count is always even: 0.001 seconds are
    // 44.1, so 44 pairs or 88 samples.
    return std::lround(double{seconds} * Waveform::kRate) * Waveform::kChannels;
}

} // namespace

bool Waveform::isSilent() const {
    return peak() < amplitude(-80);
}

void Waveform::mix(const Waveform& layer, float start) {
    const size_t offset = samplesIn(start);
    samples_.resize(std::max(samples_.size(), offset + layer.samples_.size()));
    for (size_t i = 0; i < layer.samples_.size(); ++i)
        samples_[offset + i] += layer.samples_[i];
}

void Waveform::levelTo(float level) {
    // The smaller gain wins, so a sound with sharp peaks may end up quieter than asked. Both
    // divisors need a sound that is not all zeros.
    const float gain = std::min(amplitude(level) / loudness(), amplitude(kCeiling) / peak());
    for (float& sample : samples_)
        sample *= gain;
}

void Waveform::trim() {
    const auto audible = [floor = peak() * amplitude(kInaudible)](float sample) {
        return std::abs(sample) > floor;
    };
    const size_t head = std::find_if(samples_.begin(), samples_.end(), audible) - samples_.begin();
    const size_t tail = std::find_if(samples_.rbegin(), samples_.rend(), audible) - samples_.rbegin();
    // Rounds both cuts down to whole pairs: with 7 quiet samples at the head, 6 go, and the left
    // channel still comes first.
    samples_ = {samples_.begin() + head / kChannels * kChannels,
                samples_.end() - tail / kChannels * kChannels};

    const float in = samplesIn(kFadeIn), out = samplesIn(kFadeOut);
    // Rises from 0 at the first sample and falls to 0 at the last. Where the two ramps overlap,
    // the lower one counts.
    for (size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= std::min({1.f, i / in, (samples_.size() - 1 - i) / out});
}

void Waveform::foldIntoLoop(float seconds) {
    const size_t length = samplesIn(seconds);
    // With a length of 4, samples 5 and 9 both land on 1, so a long tail wraps several times. A
    // shorter sound skips this and is padded with silence below.
    for (size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

float Waveform::peak() const {
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest window.
float Waveform::loudness() const {
    // A running sum over the window: each step adds the newest square and drops the one that
    // leaves. A sound shorter than the window is still divided by the full window, so it counts as
    // quieter.
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        if (i >= window)
            energy -= samples_[i - window] * samples_[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

} // namespace bake
