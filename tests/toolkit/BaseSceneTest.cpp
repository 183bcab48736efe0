/*
 * Opens the toolkit's scenes and layers by name and checks what they pay, show and ask of the
 * host. A test sets the host's answers, causes an event such as a video, a notice or a touch, and
 * lets time pass. It then reads the result from the store's coins, from the pictures on the screen
 * or from the host's count of calls. Waits matter throughout, since pop-ups take time to open and
 * close, and a picture looked for too early is not there yet.
 */
#include "engine/core/Notices.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/RatingBarService.h"
#include "toolkit/WQIAPScene.h"
#include "toolkit/WQLanguages.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kRewardFrame = "extensions/commonui/ui_dbj_1.png";
constexpr std::string_view kRewardOK = "extensions/commonui/ui_ok_1.png";

class BaseScene : public testing::Test {
protected:
    // The wait lets a pop-up finish closing, so that a check right after it does not find the old
    // picture.
    void tapAndSettle(const Target& target) {
        player.tap(target);
        player.wait(0.6);
    }

    Player player{withPixels()};
};

// Types 1 and 2 pay 50 and 10 coins. Type 3 pays none but still sends both notices and opens the
// frame, while 0 and -1 do nothing at all.
TEST_F(BaseScene, AVideoPaysByItsType) {
    struct Case {
        int type, coins;
        std::string_view digits;
        bool announced;
    };
    player.open("WQIAPScene");
    std::string heard;
    notices().observe(kRefreshCoinsNotice, Callback<Object*>::unowned([&] { heard += "refresh "; }));
    notices().observe(kDailyBonusFinishedNotice, Callback<Object*>::unowned([&] { heard += "bonus"; }));

    for (const Case& c : {Case{1, 50, "50", true}, Case{2, 10, "10", true}, Case{3, 0, "", true},
                          Case{0, 0, "", false}, Case{-1, 0, "", false}}) {
        SCOPED_TRACE(c.type);
        // Starting from zero keeps each case's pay apart; otherwise the second would read 60, not
        // 10.
        store().setInt("RemainCoins", 0);
        player.video(c.type);
        player.wait(0.7);
        EXPECT_EQ(store().getInt("RemainCoins"), c.coins);
        // The exchange also empties the record for the next case. The text holds the order too:
        // the counters refresh before the bonus is reported finished.
        EXPECT_EQ(std::exchange(heard, {}), c.announced ? "refresh bonus" : "");
        EXPECT_TRUE(c.digits.empty() || showsText(c.digits));
        // Stops the test here if the frame is wrong, before a tap on an OK button that is not
        // there.
        ASSERT_EQ(shows(kRewardFrame), c.announced);
        if (c.announced)
            tapAndSettle(kRewardOK);
    }
}

// The sum of 34 is 30 and 4, so the 1000 given on closing is not paid. The three calls bring just
// two refreshes.
TEST_F(BaseScene, OffersPayAndRefreshTheCountersWithoutAPopUp) {
    player.open("WQIAPScene");
    int refreshes = 0;
    notices().observe(kRefreshCoinsNotice, Callback<Object*>::unowned([&] { ++refreshes; }));
    gCurIAP->receivedRewardFromBee7(30);
    gCurIAP->didCloseRewardFromBee7(1000);
    gCurIAP->receivedRewardFromWebGameSuccessorFail(true, 4);
    player.wait(0.7);
    EXPECT_EQ(store().getInt("RemainCoins"), 34);
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(shows(kRewardFrame));
}

// The second video comes while the first pop-up is still open, so two lie on the screen. OK takes
// one away and leaves the other, which its close button then removes.
TEST_F(BaseScene, EachRewardPopUpClosesItself) {
    player.open("WQIAPScene");
    for (const int type : {1, 2}) {
        player.video(type);
        player.wait(0.7);
    }
    tapAndSettle(kRewardOK);
    EXPECT_EQ(shownStartingWith(kRewardFrame).size(), 1u);
    tapAndSettle("extensions/commonui/ui_gb_3.png");
    EXPECT_FALSE(shows(kRewardFrame));
}

TEST_F(BaseScene, ASceneThatIsUncoveredGetsTheRewardsAgain) {
    player.open("WQIAPScene");
    // The pushed scene is another WQIAPScene. Once it is popped, the video's reward must show in
    // the one beneath. The step after each change lets the director carry it out.
    director().pushScene(Scene::create(make<WQIAPScene>()));
    player.step();
    director().popScene();
    player.step();
    player.video(1);
    player.untilShown(kRewardOK, 1);
}

TEST_F(BaseScene, TheShortcutIsOfferedOnceAtATime) {
    player.open("WQIAPScene");
    // The notices come 0.4 seconds apart, so the second and third arrive while the first offer is
    // still open.
    for (int notice = 0; notice < 3; ++notice) {
        notices().post(kOfferShortcutNotice);
        player.wait(0.4);
    }
    EXPECT_EQ(shownStartingWith("ui/ui_tkt.png").size(), 1u);
    // Held, each button grows by a tenth; the close button is let go away from it, and OK where it is.
    EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture("ui/ui_gb.png")), 1.1f, 0.02) << "close";
    player.move(Point{5, 5});
    player.up();
    EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture("ui/ui_btn_1.png")), 1.1f, 0.02) << "OK";
    player.up();
    player.wait(0.6);
    // Only OK asks the host for the shortcut; the close button, let go elsewhere, has added no
    // call.
    EXPECT_EQ(player.host().countOf("addToScreen"), 1);
    EXPECT_FALSE(shows("ui/ui_tkt.png"));
}

TEST_F(BaseScene, TheStripLiesUnderTheBannerOnceItIsSwitchedOn) {
    player.host().answer("getAdHeight", 100.f);
    player.wait(1);
    VXSetWQIAPSceneUsingAdBarLayer(false); // The title has switched it on.
    player.open("WQIAPScene");
    player.step(2);
    EXPECT_FALSE(shows("ui/ui_ad.png"));

    // The scene is opened anew after the switch, and the strip then has a tenth of a second to
    // appear. It runs from 430 to 480, so it is 50 high, and as wide as the window's 320 points.
    VXSetWQIAPSceneUsingAdBarLayer(true);
    player.open("WQIAPScene");
    player.untilShown("ui/ui_ad.png", 0.1);
    const Rect strip = findPicture("ui/ui_ad.png")->box;
    EXPECT_NEAR(strip.y, 430, 0.01);
    EXPECT_NEAR(strip.top(), 480, 0.01);
    EXPECT_NEAR(strip.width, 320, 0.01);
}

// Two stars send an email and leave the prompt free to come back; five lead to the rating page,
// and after that it no longer opens.
TEST_F(BaseScene, TheRatingPromptReturnsUntilItGetsThreeStars) {
    const auto vote = [this](int stars) {
        player.open("RatingBarLayer");
        player.wait(0.4);
        // The dot in the name matters: it keeps the ui_xxx.png pictures, which are counted below,
        // out of this list. Stars count from 1, the list from 0.
        player.tap(shownStartingWith("rating/ui_xx.png").at(stars - 1));
        EXPECT_EQ(std::ssize(shownStartingWith("rating/ui_xxx.png")), stars);
        tapAndSettle("rating/ui_vote_1.png");
    };
    vote(2);
    EXPECT_EQ(player.host().countOf("sendRatingEmail"), 1);
    vote(5);
    EXPECT_EQ(player.host().countOf("gotoRateApp"), 1);

    player.open("RatingBarLayer");
    player.wait(0.4);
    EXPECT_FALSE(shows("rating/ui_dbt.png"));
}

/// The map asks for the prompt a moment after it opens. Until then its frame shows nothing, and a tap where
/// Later will stand leaves it open.
TEST_F(BaseScene, ADelayedRatingPromptTakesNoTapBeforeItShows) {
    player.open("RatingBarLayer");
    player.wait(0.4);
    // Noted while the prompt is still shown, because the early tap further down needs the place at
    // a time when the button cannot be found.
    const Point later = findPicture("rating/ui_later_2.png")->box.center();
    tapAndSettle("rating/ui_later_2.png");
    ASSERT_FALSE(shows("rating/ui_dbt.png"));

    vx::RatingBarService::showRating(true, 0.4f);
    // Half of the 0.4 seconds' delay, so the tap falls before the prompt shows. The 0.6 seconds
    // after it go well past the delay.
    player.wait(0.2);
    EXPECT_FALSE(shows("rating/ui_dbt.png"));
    player.tap(later);
    player.wait(0.6);
    EXPECT_TRUE(shows("rating/ui_dbt.png")) << "the early tap closed it";
}

/// The rating prompt's title, the lion and its question, and the verdict of each score show in the middle of
/// their places on the frame.
TEST(RatingPrompt, TheTitleAndEachVerdictShowAtTheirPlaces) {
    Player player(withPixels());
    player.open("RatingBarLayer");
    player.wait(1);
    const auto expectAtPlace = [&](std::string_view picture) {
        EXPECT_TRUE(way::showsAtItsPlace(player, findPicture(picture)->node.get(), 2, 6)) << picture;
    };
    expectAtPlace("rating/ui_wz_1.png");
    const auto stars = shownStartingWith("rating/ui_xx.png");
    ASSERT_EQ(stars.size(), 5u);
    for (int score = 1; score <= 5; ++score) {
        player.tap(stars[score - 1]);
        // The title is ui_wz_1, so the verdicts are one number ahead of their scores: a score of 1
        // shows ui_wz_2, and 5 shows ui_wz_6.
        expectAtPlace(fmt::format("rating/ui_wz_{}.png", score + 1));
    }

    // Held, each button grows by a tenth; let go away from it, it leaves the prompt open.
    for (const std::string_view button : {"rating/ui_later_2.png", "rating/ui_vote_1.png"}) {
        Node* face = findPicture(button)->node.get();
        // Measured before the button is held, as the width that it must come back to, within one
        // unit, after it is let go.
        const float resting = way::drawnBox(player, face).width;
        EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture(button)), 1.1f, 0.02) << button;
        player.move(Point{5, 5});
        player.up();
        player.step();
        EXPECT_NEAR(way::drawnBox(player, face).width, resting, 1) << button;
    }
    EXPECT_TRUE(shows("rating/ui_dbt.png"));
}

// Four visits bring three alerts. The limit holds only for those that open by themselves: a tap on
// the icon after that still brings a fourth.
TEST_F(BaseScene, TheBatteryAlertOpensByItselfThreeTimesInAll) {
    player.host().answer("isChargingBoostOpen", false);
    for (int visit = 0; visit < 4; ++visit) {
        player.open("ChargingBoostNode");
        player.wait(1);
    }
    EXPECT_EQ(player.host().countOf("showChargingBoostAlert"), 3);
    player.tap("extensions/adModule/chargeBoost/ui_battery_icon.png");
    EXPECT_EQ(player.host().countOf("showChargingBoostAlert"), 4);
}

TEST_F(BaseScene, TextsFollowTheDeviceAndFallBackToEnglish) {
    player.launch();
    for (const auto& [code, text] : {std::pair{"zh", "印章"}, {"ko", "Stamp"}}) {
        // The answer must be set before the texts are made, as each WQLanguages is to follow the
        // language of its own round.
        player.host().answer("getLanguageCode", std::string(code));
        const WQLanguages texts;
        EXPECT_EQ(texts.valueForString("Stamp"), text);
        // This key differs from its text in English too, so getting the key back would mean that
        // the entry was not found. A key that is in no table does come back as it is.
        EXPECT_NE(texts.valueForString("Two-color pen"), "Two-color pen");
        EXPECT_EQ(texts.valueForString("no such key"), "no such key");
    }
}

} // namespace
