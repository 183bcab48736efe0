/*
 * Walks through the bath scene VQ_SpaScene, which starts at the step held in the shared
 * GameSharedService, so each test sets spaceFirStep before it opens the scene. One test goes back
 * from step 4 to step 1 and then out to DisplayScene; the other leaves step 3 by touching the
 * paws.
 */
#include "state/GameSharedService.h"
#include "support/BathWay.h"
#include "support/DoctorWay.h"
#include "support/Play.h"

using namespace engine;
using namespace testing;
using namespace way;

namespace {

constexpr std::string_view kPrevious = "ui_front_1.png";
constexpr std::string_view kNext = "ui_front_3.png";

TEST(OlderBath, ThePreviousButtonWalksBackThroughEveryStepsTools) {
    Player player;
    GameSharedService::getGameInstance()->spaceFirStep = 4;
    player.open("VQ_SpaScene", 4);
    EXPECT_FALSE(shows(kNext));
    holdAt(player, onDesk("xz_tool_rfla.png"), {240, 240});
    player.wait(1.5);
    player.up();
    // One hold of 1.5 must start the sound three times, so it repeats while the tool stays down.
    EXPECT_THAT(player.takeSounds(), Contains("sound/ranfa.mp3").Times(3));
    EXPECT_FALSE(shows("penwu.plist"));

    press(player, kPrevious);
    EXPECT_THAT(shownStartingWith("xz_tool_"), SizeIs(1)) << "only the shelf is left";
    player.untilShown("ui_ts.png", 2);

    press(player, kPrevious);
    player.tap(kUpperPaws);
    rubWith(player, "xz_tool_dtz.png");
    player.wait(1);
    EXPECT_THAT(shownStartingWith("tiger"), SizeIs(AllOf(Gt(0), Lt(33))));

    press(player, kPrevious);
    EXPECT_FALSE(shows(kPrevious) || shows("xz_tool_dcf.png"));
    // Three presses of the previous button lead from 4 to 1, and the shared field must have
    // followed them.
    EXPECT_EQ(GameSharedService::getGameInstance()->spaceFirStep, 1);
    rubWith(player, "xz_tool_lpt.png");
    player.wait(0.5);
    EXPECT_TRUE(shows("xz_xzt_sd.png")) << "the shower does not wait for the soap";

    press(player, kNext);
    player.until("DisplayScene");
    EXPECT_TRUE(shows("body_tiger_1.png"));
}

TEST(OlderBath, InTheThirdStepATouchOnThePetOpensItsPaws) {
    Player player;
    GameSharedService::getGameInstance()->spaceFirStep = 3;
    player.open("VQ_SpaScene");
    player.tap(kLowerPaws);
    player.until("OranmentNailScene");
    EXPECT_TRUE(shows("jzj_body_cat_5.png"));
}

} // namespace
