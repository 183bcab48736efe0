/*
 * Checks sounds by decoding them to samples and measuring those. The first tests go through the
 * packaged sounds, for their level, their start and end, their loudness and the tune's loop; the
 * later ones bake small sounds from a few layers written on the spot. The fixture opens a mixer
 * without a real device, and since the mixer converts what it loads to its own format, decode can
 * count on mono 16-bit samples. Most limits are on peak, where 1 is full scale.
 */
#include "bake/Command.h"
#include "bake/Files.h"
#include "bake/Oven.h"
#include "bake/Scratch.h"
#include "bake/Sounds.h"
#include "support/ScopedEnvironment.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <memory>
#include <set>
#include <span>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr size_t kSecond = 44100; // of mono samples
constexpr double kFullScale = 32768;
const Path kSounds = Path(BAKE_PACKAGE) / "sound";

/// Decodes files with the mixer that the game plays them on.
class Sound : public testing::Test {
protected:
    // The last 0 allows no change of format: the device opens as asked or the check fails. decode
    // and the sample counts in the tests depend on it.
    Sound() {
        EXPECT_EQ(Mix_OpenAudioDevice(kSecond, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    ~Sound() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static std::vector<int16_t> decode(const Path& file) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk)
            throw Error(file.string() + ": " + Mix_GetError());
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, two to a sample. The samples are copied out because the chunk is
        // freed on return.
        return {samples, samples + chunk->alen / sizeof(int16_t)};
    }

    // The largest swing to either side, as a part of full scale. The samples must not be empty.
    // Negating -32768 is done as an int, where 32768 fits.
    static double peak(std::span<const int16_t> samples) {
        const auto [low, high] = std::ranges::minmax(samples);
        return std::max<int>(-low, high) / kFullScale;
    }

    /// How loud the ear finds a sound, in decibels: the loudest 0.4 s, with the deep bass taken out and the
    /// treble lifted by 4 dB, as the ear does. A sound shorter than that is heard as quieter, and is.
    static double heardLoudness(const Path& file) {
        const Scratch scratch;
        const Path weighted = scratch / "weighted.f32";
        // A file that does not end in .wav is handed to sox as Ogg, whatever its name says. The
        // output is bare floats without a header, so its size gives the number of samples.
        run({"sox", "-t", file.extension() == ".wav" ? "wav" : "ogg", file.string(), "-t", "f32", "-c", "1",
             weighted.string(), "highpass", "-2", "38", "treble", "4", "1500"});
        const std::string bytes = readFile(weighted);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        const size_t window = kSecond * 2 / 5;
        double energy = 0, most = 0;
        // Keeps the energy of the last 17640 samples by adding the new one and taking off the one
        // that drops out, so one pass covers each window.
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += double{samples[i]} * samples[i];
            if (i >= window)
                energy -= double{samples[i - window]} * samples[i - window];
            most = std::max(most, energy);
        }
        // Divided by the whole window even if the sound is shorter: a steady sound of 0.2 s comes
        // out 3 dB below one of 0.4 s.
        return 10 * std::log10(most / window);
    }

    /// Bakes one sound, given its layers, and returns the file.
    static Path bakeLayers(const Scratch& folder, const std::string& layers,
                           const std::string& attributes = "") {
        const Path assets = folder / "assets";
        create_directories(assets / "sounds");
        // Overwrites the sound of an earlier call in the same folder, so a second call bakes a
        // change to it.
        writeFile(assets / "sounds/trial.xml", "<sounds><sound id='toot' file='toot.mp3' " + attributes +
                                                   '>' + layers + "</sound></sounds>");
        bakePackage(soundJobs(assets, Library(assets)), folder / "package");
        return folder / "package/toot.mp3";
    }

private:
    const ScopedEnvironment environment_{
        {"SDL_AUDIODRIVER", "dummy"}}; // Set before the constructor opens the mixer.
};

TEST_F(Sound, EveryPackagedSoundIsItsOwnAndPlaysCleanly) {
    const auto files = filesUnder(kSounds);
    ASSERT_FALSE(files.empty());
    // Holds decoded samples, so two files that sound the same are caught even if their bytes
    // differ.
    std::set<std::vector<int16_t>> heard;
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        const auto samples = decode(file);
        EXPECT_GT(peak(samples), 0.1) << "too faint";
        EXPECT_LT(peak(samples), 0.7) << "within 3 dB of clipping";
        EXPECT_GT(peak(std::span(samples).first(kSecond / 20)), 0.005) << "starts late";
        EXPECT_LT(peak(std::span(samples).last(8)), 0.02) << "ends with a click";
        EXPECT_TRUE(heard.insert(samples).second) << "the same as another";
    }
}

TEST_F(Sound, TheEffectsSoundAlikeLoud) {
    for (const Path& file : filesUnder(kSounds)) {
        // The tune is left out; the others must lie between -25.5 and -17.5 dB.
        if (file.filename() != "game.mp3") {
            EXPECT_NEAR(heardLoudness(file), -21.5, 4) << file;
        }
    }
}

TEST_F(Sound, TheTuneStreamsAndItsScoreFillsItsLoop) {
    const Path file = kSounds / "game.mp3";
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), true);
    EXPECT_NE(music, nullptr) << Mix_GetError();
    Mix_FreeMusic(music);

    const auto samples = decode(file);
    // Exactly 80 s, which is 160 whole half-second beats. The loop below needs this, or its last
    // span could reach past the end.
    ASSERT_EQ(samples.size(), 80 * kSecond);
    for (size_t beat = 0; beat < samples.size(); beat += kSecond / 2)
        EXPECT_GT(peak(std::span(samples).subspan(beat, kSecond / 2)), 0.02)
            << "gap at " << beat / kSecond << " s";
}

TEST_F(Sound, WhatRingsPastALoopIsHeardAtItsStart) {
    // The tone runs from 0.8 to 1.2 s in a loop of 1 s, so its last 0.2 s belong at the start, and
    // the middle stays silent. The folder lives only until the end of this statement, so the file
    // is decoded within it.
    const auto samples = decode(bakeLayers(Scratch(), "<sox at='0.8'>synth 0.4 sine 440</sox>", "loop='1'"));
    ASSERT_EQ(samples.size(), kSecond);
    EXPECT_GT(peak(std::span(samples).first(kSecond / 10)), 0.1);
    EXPECT_LT(peak(std::span(samples).subspan(kSecond / 2, kSecond / 10)), 0.001);
}

TEST_F(Sound, NoiseAndNotesBakeToTheSameBytesUntilTheyChange) {
    const std::string layers = "<sox>synth 0.2 pinknoise gain -6</sox><notes instrument='12'>c e</notes>";
    const Scratch one, other;
    // Kept in memory, because the last bake below writes over this file.
    const std::string bytes = readFile(bakeLayers(one, layers));
    EXPECT_TRUE(readFile(bakeLayers(other, layers)) == bytes);
    EXPECT_FALSE(readFile(bakeLayers(one, layers, "louder='-3'")) == bytes);
}

TEST_F(Sound, AMistakeNamesItsFileAndId) {
    // Each case is baked in a new folder, so nothing is left from the one before. The third lacks
    // the length that synth needs, and the gain of 12 dB makes the tone about four times as high.
    const std::pair<const char*, const char*> cases[] = {
        {"", "needs a layer"},
        {"<hum/>", "no kind of layer"},
        {"<sox>synth sine 440</sox>", "synth SECONDS"},
        {"<sox at='-1'>synth 0.1 sine 440</sox>", "before its sound"},
        {"<sox>synth 0.1 kazoo</sox>", "sox failed"},
        {"<sox>synth 0.1 sine 440 gain 12</sox>", "clipped"},
        {"<sox>synth 0.1 sine 440 vol 0</sox>", "silent"},
        {"<notes>c ? e</notes>", "in line"},
        {"<score file='lost.abc'/>", "lost.abc"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT(
            [&] { bakeLayers(Scratch(), mistake.first); },
            ThrowsMessage<Error>(AllOf(HasSubstr("sounds/trial.xml#toot"), HasSubstr(mistake.second))));
}

} // namespace
} // namespace bake
