#include "engine/io/Audio.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/MainThread.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

Speaker& speaker() {
    return *backend().speaker;
}

} // namespace

Audio& audio() {
    return service<Audio>();
}

const std::string& Audio::load(Loaded& loaded, std::string_view name) {
    if (const auto known = loaded.find(name); known != loaded.end())
        return known->second;
    std::string path = resources::locate(name);
    if (path.empty() || !(&loaded == &music_ ? speaker().loadMusic(path) : speaker().loadEffect(path))) {
        log::error("cannot load the sound {}", name);
        path.clear();
    }
    return loaded.emplace(name, std::move(path)).first->second;
}

void Audio::preloadMusic(std::string_view name) {
    load(music_, name);
}

void Audio::playMusic(std::string_view name, bool loop) {
    const auto& path = load(music_, name);
    if (path.empty())
        return;
    speaker().playMusic(path, loop);
    if (listener_)
        listener_(name);
}

void Audio::stopMusic() {
    speaker().stopMusic();
}
void Audio::pauseMusic() {
    speaker().setMusicPaused(true);
}
void Audio::resumeMusic() {
    speaker().setMusicPaused(false);
}
bool Audio::isMusicPlaying() const {
    return speaker().isMusicPlaying();
}
void Audio::setMusicVolume(float volume) {
    speaker().setMusicVolume(volume);
}

void Audio::preloadEffect(std::string_view name) {
    if (toPreload_.empty())
        mainThread().post([this] { preloadNext(); });
    toPreload_.emplace_back(name);
}

void Audio::preloadNext() {
    load(effects_, toPreload_.front());
    toPreload_.pop_front();
    if (!toPreload_.empty())
        mainThread().post([this] { preloadNext(); });
}

EffectId Audio::playEffect(std::string_view name, bool loop) {
    const auto& path = load(effects_, name);
    if (path.empty())
        return 0;
    speaker().playEffect(path, loop, ++lastId_);
    if (listener_)
        listener_(name);
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    if (id != 0)
        speaker().stopEffect(id);
}

void Audio::stopAllEffects() {
    speaker().stopAllEffects();
}
void Audio::setEffectsVolume(float volume) {
    speaker().setEffectsVolume(volume);
}

} // namespace engine
