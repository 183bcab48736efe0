/*
 * Plays one piece of music and a limited number of effects at a time through SDL_mixer, whose
 * functions are looked up at run time and kept in one table. Opening checks that the table is
 * complete before it touches the device, and the playing methods rely on both. Sounds are kept by
 * path and have to be loaded before they are played. An effect's id is stored under its mixer
 * channel, which is how it is found again to be stopped.
 */
#include "engine/backend/sdl/SdlSpeaker.h"

#include "engine/core/Immortal.h"
#include "engine/core/LateLibrary.h"

#include <dlfcn.h>

namespace engine::sdl {
namespace {

// The types of the pointers are taken from the SDL_mixer header with decltype, which does not
// refer to the functions themselves, so the game need not be linked with the library.
struct Mixer {
    LateLibrary library{"libSDL2_mixer-2.0.so.0"}; // First, since the functions below are looked up in it.
    decltype(&::Mix_OpenAudio) openAudio = library.find<decltype(openAudio)>("Mix_OpenAudio");
    decltype(&::Mix_CloseAudio) closeAudio = library.find<decltype(closeAudio)>("Mix_CloseAudio");
    decltype(&::Mix_AllocateChannels) allocateChannels =
        library.find<decltype(allocateChannels)>("Mix_AllocateChannels");
    decltype(&::Mix_LoadMUS_RW) loadMusic = library.find<decltype(loadMusic)>("Mix_LoadMUS_RW");
    decltype(&::Mix_FreeMusic) freeMusic = library.find<decltype(freeMusic)>("Mix_FreeMusic");
    decltype(&::Mix_PlayMusic) playMusic = library.find<decltype(playMusic)>("Mix_PlayMusic");
    decltype(&::Mix_HaltMusic) haltMusic = library.find<decltype(haltMusic)>("Mix_HaltMusic");
    decltype(&::Mix_PauseMusic) pauseMusic = library.find<decltype(pauseMusic)>("Mix_PauseMusic");
    decltype(&::Mix_ResumeMusic) resumeMusic = library.find<decltype(resumeMusic)>("Mix_ResumeMusic");
    decltype(&::Mix_PlayingMusic) playingMusic = library.find<decltype(playingMusic)>("Mix_PlayingMusic");
    decltype(&::Mix_VolumeMusic) volumeMusic = library.find<decltype(volumeMusic)>("Mix_VolumeMusic");
    decltype(&::Mix_LoadWAV_RW) loadChunk = library.find<decltype(loadChunk)>("Mix_LoadWAV_RW");
    decltype(&::Mix_FreeChunk) freeChunk = library.find<decltype(freeChunk)>("Mix_FreeChunk");
    decltype(&::Mix_PlayChannel) playChannel = library.find<decltype(playChannel)>("Mix_PlayChannel");
    decltype(&::Mix_HaltChannel) haltChannel = library.find<decltype(haltChannel)>("Mix_HaltChannel");
    decltype(&::Mix_Pause) pause = library.find<decltype(pause)>("Mix_Pause");
    decltype(&::Mix_Resume) resume = library.find<decltype(resume)>("Mix_Resume");
    decltype(&::Mix_Volume) volume = library.find<decltype(volume)>("Mix_Volume");
};

/// Only a speaker that has opened calls this, so the library is there.
const Mixer& mix() {
    return immortal<Mixer>();
}

// The clamp matters below zero as well, since SDL_mixer takes a negative volume as a question and
// changes nothing. 0.5 gives 64 of 128.
int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// On a machine without a sound card, ALSA prints eight lines of its own.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void handle(const char*, int, const char*, int, const char*, ...) {}
    };
    // The lookup covers libraries that are already loaded, so it comes after the mixer's. Where
    // the function is not found, nothing is done.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(Silent::handle);
}

} // namespace

// The maps of the speaker name this and freeChunk as deleters in their types, which needs
// functions known at compile time, while the mixer's own are known only once it is loaded.
void freeMusic(Mix_Music* music) {
    mix().freeMusic(music);
}

void freeChunk(Mix_Chunk* chunk) {
    mix().freeChunk(chunk);
}

void SdlSpeaker::loadLibrary() {
    mix();
}

std::unique_ptr<SdlSpeaker> SdlSpeaker::open() {
    if (!mix().library.complete())
        return nullptr;
    silenceAlsa();
    // SDL's audio is started before the mixer opens its device on it. A buffer of 1024 samples at
    // 44100 Hz lasts about 23 ms, which bounds how promptly an effect can start.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return nullptr;
    // The mixer must have as many channels as playing_ has entries, because a channel's number is
    // its index there.
    mix().allocateChannels(kChannels);
    return std::make_unique<SdlSpeaker>();
}

SdlSpeaker::~SdlSpeaker() {
    mix().haltMusic();
    mix().haltChannel(-1);
    // The sounds are freed here, after they are halted and before the device closes. Left to the
    // members' own destruction, they would be freed after the mixer is closed.
    music_.clear();
    effects_.clear();
    mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeaker::loadMusic(const std::string& path) {
    // Loading a path again frees the piece it held. A failed load leaves a null entry and returns
    // false. The `true` hands the file to the mixer, which reads from it while the music plays.
    music_[path].reset(mix().loadMusic(SDL_RWFromFile(path.c_str(), "rb"), true)); // By content, not by name.
    return music_[path] != nullptr;
}

void SdlSpeaker::playMusic(const std::string& path, bool loop) {
    // For music the number counts plays, so 1 is once. For an effect it counts repeats, so once is
    // 0. In both, -1 goes on without end.
    mix().playMusic(music_[path].get(), loop ? -1 : 1);
}

void SdlSpeaker::stopMusic() {
    mix().haltMusic();
}

void SdlSpeaker::setMusicPaused(bool paused) {
    paused ? mix().pauseMusic() : mix().resumeMusic();
}

bool SdlSpeaker::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing.
    return mix().playingMusic();
}

void SdlSpeaker::setMusicVolume(float volume) {
    mix().volumeMusic(level(volume));
}

bool SdlSpeaker::loadEffect(const std::string& path) {
    // Left to close the file, the mixer forgets to when it does not know the format.
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    // The chunk is decoded into memory in full, so the file may close when this method returns.
    effects_[path].reset(mix().loadChunk(file.get(), false));
    return effects_[path] != nullptr;
}

void SdlSpeaker::playEffect(const std::string& path, bool loop, unsigned id) {
    // The first -1 asks for any free channel. When all are busy the result is negative, and the
    // effect is dropped without a record.
    if (const int channel = mix().playChannel(-1, effects_[path].get(), loop ? -1 : 0); channel >= 0)
        playing_[channel] = id;
}

void SdlSpeaker::stopEffect(unsigned id) {
    // A channel keeps its id after its sound has ended. Halting a silent channel changes nothing.
    if (const auto channel = std::ranges::find(playing_, id); channel != playing_.end())
        mix().haltChannel(static_cast<int>(channel - playing_.begin()));
}

void SdlSpeaker::stopAllEffects() {
    mix().haltChannel(-1);
}

void SdlSpeaker::setEffectsPaused(bool paused) {
    paused ? mix().pause(-1) : mix().resume(-1);
}

void SdlSpeaker::setEffectsVolume(float volume) {
    // The volume belongs to the channels and not to the sounds, so effects that start later have
    // it too.
    mix().volume(-1, level(volume));
}

} // namespace engine::sdl
