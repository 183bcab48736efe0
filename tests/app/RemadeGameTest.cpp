// A host may make the game anew in the same process, with a new window and renderer. The new game must not
// lean on anything of the old one: no picture, render target or service.
#include "engine/core/Object.h"
#include "engine/scene/Texture.h"
#include "support/DoctorWay.h"
#include "support/Play.h"

using namespace engine;
using namespace way;

namespace {

using Play = std::function<void(Player&)>;

/// How many pixels differ.
std::size_t differences(const Image& first, const Image& second) {
    if (first.width != second.width || first.height != second.height)
        return first.pixels.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i)
        count += first.pixels[i] != second.pixels[i];
    return count;
}

Image frameOfNewGame(const Play& play) {
    Player player(withPixels());
    play(player);
    return player.image();
}

TEST(RemadeGame, DrawsItsScreensAsTheFirstDid) {
    const struct {
        std::string_view screen;
        Play play;
    } screens[] = {
        {"the title", [](Player& player) { player.wait(1); }},
        {"the germ stage",
         [](Player& player) {
             player.open("KillVirusScene");
             player.wait(1);
         }},
        {"the lens over the pet",
         [](Player& player) {
             store().setInt("naodian", 1);
             player.open("DoctorThirScene");
             treat(player, 0, 4);
             player.tap(onDesk(kMagnifier));
             player.wait(1);
         }},
    };
    for (const auto& [screen, play] : screens) {
        SCOPED_TRACE(screen);
        const Image first = frameOfNewGame(play);
        const Image dark = Image::filled(first.width, first.height, colors::black);
        ASSERT_GT(differences(first, dark), first.pixels.size() / 20) << "it shows the screen";
        EXPECT_EQ(Object::liveCount(), 0u) << "nothing of the first game is left";
        EXPECT_EQ(Texture::totalBytes(), 0u);
        EXPECT_EQ(differences(first, frameOfNewGame(play)), 0u);
    }
}

} // namespace
