/*
 * Renders an outlined picture with real pixels and samples single points for the picture, its
 * border, its shadow and the background.
 */
#include "drive/Opener.h"
#include "support/Play.h"
#include "toolkit/Build.h"
#include "toolkit/OutlinedSprite.h"

using namespace engine;

TEST(OutlinePixels, TheBorderSurroundsThePictureAndTheShadowLiesBehind) {
    constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    Player player(withPixels());
    player.launch();

    // A green square of 20 points in the middle of a clear one of 60.
    auto* picture = RenderTexture::create({60, 60});
    picture->paint([&](Canvas& canvas) { canvas.fill({}, {20, 20, 20, 20}, kGreen); });
    // The shadow adds 8 on the right, so centring the whole at 104 puts the green square's centre
    // at 100, from 90 to 110.
    addAt(showWidget(), make<OutlinedSprite>(picture, Outline{4, kRed, {8, 0}, kBlue}, 18), {104, 100});
    player.step();

    EXPECT_EQ(player.colorAt({100, 100}), kGreen);
    EXPECT_EQ(player.colorAt({88, 100}), kRed);
    EXPECT_EQ(player.colorAt({100, 112}), kRed);
    EXPECT_EQ(player.colorAt({118, 100}), kBlue);
    EXPECT_EQ(player.colorAt({80, 100}), player.colorAt({300, 400}));
}
