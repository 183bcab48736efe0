// The sound device. The game plays through `audio()`, which finds the files and calls this.
#pragma once

#include <string>

namespace engine {

class Speaker {
public:
    virtual ~Speaker() = default;

    // A `path` is a full path. A load answers false if the file cannot be decoded; only what has been loaded
    // is played.
    virtual bool loadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual bool loadEffect(const std::string& path) = 0;
    /// `id` is what `stopEffect` will know this playing by.
    virtual void playEffect(const std::string& path, bool loop, unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
