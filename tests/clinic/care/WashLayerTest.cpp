/*
 * Checks the bath by the colours that end up on the screen: a stroke with a tool is played, then
 * single pixels at known spots are sorted into mud, foam or neither. The strokes go through dab,
 * which keeps each to one spot, so the untouched spots show whether a tool worked beyond its path.
 * The last test leaves the tools aside and calls the layer directly, to count its draw batches and
 * the texture memory it holds.
 */
#include "clinic/care/bath/WashLayer.h"
#include "state/GameSharedService.h"
#include "support/BathWay.h"
#include "support/DoctorWay.h"
#include "support/Play.h"

using namespace engine;
using namespace way;

namespace {

// Three splats of mud: on the forehead, the belly and the left foot.
constexpr Point kForehead{120, 351};
constexpr Point kBelly{165, 214};
constexpr Point kFoot{114, 150};

bool isMud(Color color) {
    return color.r < 190 && color.b < 120;
}

bool isFoam(Color color) {
    return color.b > 240 && color.b > color.r;
}

/// A short stroke that reaches the point from the side of the screen, clear of the other splats.
void dab(Player& player, std::string_view tool, Point place, double seconds = 0.25) {
    // The tool is first carried to the right edge, then up it to the height of the spot, and only
    // then inwards. The grip is added to each point so that the tool, not the finger, arrives
    // there.
    const Point grip = holdAt(player, onDesk(tool), {310, 20});
    player.move(Point{310, place.y} + grip);
    player.move(place + grip, seconds);
    player.wait(3);
    player.up();
}

TEST(WashLayer, SoapLeavesFoamAndTheShowerCleanFurOnlyWhereTheyPassed) {
    Player player(withPixels());
    player.open("SpaceFirScene", 3);
    for (const Point splat : {kForehead, kBelly, kFoot})
        ASSERT_TRUE(isMud(player.colorAt(splat)));

    dab(player, kSoap, kBelly);
    dab(player, kSoap, kForehead, 6); // Half a point a step.
    player.wait(4);
    EXPECT_TRUE(isFoam(player.colorAt(kBelly)));
    EXPECT_TRUE(isFoam(player.colorAt(kForehead)));
    EXPECT_TRUE(isMud(player.colorAt(kFoot)));

    dab(player, kShower, kBelly);
    player.wait(4);
    const Color rinsed = player.colorAt(kBelly);
    EXPECT_FALSE(isFoam(rinsed) || isMud(rinsed));
    EXPECT_TRUE(isFoam(player.colorAt(kForehead)));
    EXPECT_TRUE(isMud(player.colorAt(kFoot)));

    dab(player, kTowel, {310, 100});
    press(player, kNextButton);
    player.wait(4);
    EXPECT_FALSE(isFoam(player.colorAt(kForehead)));
    EXPECT_FALSE(isMud(player.colorAt(kFoot)));
}

TEST(WashLayer, BackAtTheOlderBathsWashTheSoapLathersOnlyWhereItPasses) {
    Player player(withPixels());
    // Set before the scene opens, which then starts at this step.
    GameSharedService::getGameInstance()->spaceFirStep = 2;
    player.open("VQ_SpaScene");
    press(player, "ui_front_1.png");
    player.wait(0.5);
    dab(player, "xz_tool_fz.png", kBelly);
    EXPECT_TRUE(isFoam(player.colorAt(kBelly)));
    EXPECT_FALSE(isFoam(player.colorAt(kForehead)));
}

TEST(WashLayer, AMoveIsOneBatchAndFlatteningLeavesNoTexture) {
    Player player(withPixels());
    player.open("SpaceFirScene");
    player.step();
    auto* wash = findNode<WashLayer>();
    const std::size_t batches = canvas().batchCount();
    // Counted after a step, so that the difference is what this single long rub adds.
    wash->rub({20, 200}, {300, 300});
    EXPECT_EQ(canvas().batchCount(), batches + 1);

    const std::size_t bytes = Texture::totalBytes();
    wash->flatten();
    // The snapshot may take memory only until the next step; after it the total is back where it
    // was.
    const std::size_t withSnapshot = Texture::totalBytes();
    player.step();
    EXPECT_GT(withSnapshot, bytes);
    EXPECT_EQ(Texture::totalBytes(), bytes);
}

} // namespace
