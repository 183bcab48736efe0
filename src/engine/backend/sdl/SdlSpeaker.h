// Plays sound with SDL_mixer.
#pragma once

#include "engine/backend/Speaker.h"
#include "engine/backend/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <array>
#include <map>

namespace engine::sdl {

class SdlSpeaker : public Speaker {
public:
    /// Null without a sound device.
    static std::unique_ptr<SdlSpeaker> open();

    bool loadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return Mix_PlayingMusic(); }

    bool loadEffect(const std::string& path) override;
    void playEffect(const std::string& path, bool loop, unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 24;

    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<unsigned, kChannels> playing_{}; ///< The id that each channel played last.
};

} // namespace engine::sdl
