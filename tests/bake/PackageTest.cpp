// The package as built, read with the libraries that the game reads it with.
#include "bake/Package.h"
#include "bake/Files.h"
#include "bake/Pictures.h"
#include "bake/Pixels.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <set>

namespace bake {
namespace {

const Path kPackage = BAKE_PACKAGE;

void checkSound(const Path& file) {
    const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    ASSERT_TRUE(chunk) << SDL_GetError();
    const auto [low, high] =
        std::ranges::minmax(std::span(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / 2));
    EXPECT_GT(high, 1000) << "silent";
    EXPECT_LT(std::max<int>(-low, high), 32000) << "clipped";
}

void checkFont(const Path& file) {
    const std::shared_ptr<TTF_Font> font(TTF_OpenFont(file.c_str(), 12), TTF_CloseFont);
    ASSERT_TRUE(font) << SDL_GetError();
    EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), file.stem() == "Fallback" ? U'猫' : U'A'));
}

void checkText(const Path& file) {
    const std::string text = readFile(file);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(g_utf8_validate_len(text.data(), text.size(), nullptr));
}

TEST(Package, EveryFileDecodesAndNoneIsBlankSilentOrClipped) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    std::set<std::string> transparent;
    for (const Picture& picture : findPictures(Library(BAKE_ASSETS)))
        if (picture.blank)
            transparent.insert(kPictureFolder + picture.name);

    const Jobs jobs = packageJobs(BAKE_ASSETS);
    ASSERT_GT(jobs.size(), 100u);
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.output + " from " + job.origin);
        const Path file = kPackage / job.output, kind = file.extension();
        if (kind == ".png" || kind == ".jpg")
            EXPECT_EQ(Pixels(file).isBlank(), transparent.contains(job.output));
        else if (kind == ".mp3" || kind == ".wav" || kind == ".ogg")
            checkSound(file);
        else if (kind == ".ttf")
            checkFont(file);
        else
            checkText(file);
    }
    TTF_Quit();
    Mix_CloseAudio();
    SDL_Quit();
}

} // namespace
} // namespace bake
