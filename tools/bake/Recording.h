// Turns the layers of one sound into a finished file, with abc2midi, fluidsynth and sox.
#pragma once

#include "bake/Job.h"

namespace bake {

struct SoundLayer {
    std::string score;   ///< ABC notation, played on the soundfont. Without it `effects` must make the sound.
    std::string effects; ///< A chain of sox effects.
    float start = 0;     ///< Seconds.
    float gain = 0;      ///< Decibels against the other layers, which all begin equally loud.
};

struct Recording {
    std::vector<SoundLayer> layers;
    float louder = 0;  ///< Decibels against the other sounds.
    float loop = 0;    ///< Seconds after which it repeats without a seam; 0 for a sound that ends.
    bool wave = false; ///< A WAV file rather than Ogg Vorbis.

    /// All that the file depends on, as text.
    std::string recipe() const;
    /// Throws Error for a score or an effect that the tools object to, and for a silent layer.
    void write(const Path& file) const;
};

} // namespace bake
