#include "engine/backend/sdl/SdlSpeaker.h"

#include <dlfcn.h>

namespace engine::sdl {
namespace {

int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// On a machine without a sound card, ALSA prints eight lines of its own.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void handle(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(Silent::handle);
}

} // namespace

std::unique_ptr<SdlSpeaker> SdlSpeaker::open() {
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return nullptr;
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlSpeaker>();
}

bool SdlSpeaker::loadMusic(const std::string& path) {
    music_[path].reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), true)); // By content, not by name.
    return music_[path] != nullptr;
}

void SdlSpeaker::playMusic(const std::string& path, bool loop) {
    Mix_PlayMusic(music_[path].get(), loop ? -1 : 1);
}

void SdlSpeaker::setMusicVolume(float volume) {
    Mix_VolumeMusic(level(volume));
}

bool SdlSpeaker::loadEffect(const std::string& path) {
    // Left to close the file, the mixer forgets to when it does not know the format.
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    effects_[path].reset(Mix_LoadWAV_RW(file.get(), false));
    return effects_[path] != nullptr;
}

void SdlSpeaker::playEffect(const std::string& path, bool loop, unsigned id) {
    if (const int channel = Mix_PlayChannel(-1, effects_[path].get(), loop ? -1 : 0); channel >= 0)
        playing_[channel] = id;
}

void SdlSpeaker::stopEffect(unsigned id) {
    if (const auto channel = std::ranges::find(playing_, id); channel != playing_.end())
        Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
}

void SdlSpeaker::setEffectsVolume(float volume) {
    Mix_Volume(-1, level(volume));
}

} // namespace engine::sdl
