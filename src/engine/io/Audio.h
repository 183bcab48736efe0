// Music and sound effects, by resource name. A sound that does not load is logged once and stays silent.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One playing of an effect. 0 is none, and stopping it does nothing.
using EffectId = unsigned;

class Audio {
public:
    void preloadMusic(std::string_view name);
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// 0 to 1.
    void setMusicVolume(float volume);

    /// Loads it in one of the coming steps, so that many do not hold up one frame.
    void preloadEffect(std::string_view name);
    EffectId playEffect(std::string_view name, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    /// Lets a tool or a test hear the name of everything that starts to play.
    void setListener(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

private:
    /// Full paths by name; empty for what does not load.
    using Loaded = std::map<std::string, std::string, std::less<>>;

    const std::string& load(Loaded& loaded, std::string_view name);

    void preloadNext();

    std::deque<std::string> toPreload_;
    Loaded music_;
    Loaded effects_;
    EffectId lastId_ = 0;
    std::function<void(std::string_view)> listener_;
};

Audio& audio();

} // namespace engine
