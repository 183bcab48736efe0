// Plays sound with SDL_mixer, which is loaded apart from the game.
#pragma once

#include "engine/backend/Speaker.h"
#include "engine/backend/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <array>
#include <map>

namespace engine::sdl {

void freeMusic(Mix_Music* music);
void freeChunk(Mix_Chunk* chunk);

class SdlSpeaker : public Speaker {
public:
    /// Loads the mixer library, which with what it needs takes some 5 ms. Another thread may do it while the
    /// window is made, before `open`.
    static void loadLibrary();
    /// Null without a sound device, or without the mixer library.
    static std::unique_ptr<SdlSpeaker> open();
    /// Closes the device, which another speaker may have opened again meanwhile.
    ~SdlSpeaker() override;

    bool loadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;

    bool loadEffect(const std::string& path) override;
    void playEffect(const std::string& path, bool loop, unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 24;

    std::map<std::string, Owned<Mix_Music, freeMusic>> music_;
    std::map<std::string, Owned<Mix_Chunk, freeChunk>> effects_;
    std::array<unsigned, kChannels> playing_{}; ///< The id that each channel played last.
};

} // namespace engine::sdl
