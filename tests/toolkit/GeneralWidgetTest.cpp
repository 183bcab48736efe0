/*
 * Drives the toolkit's widgets the way a player would: a Player opens a named screen, lets time
 * pass and sends touches, and the tests then read what is on screen. Pictures and texts are looked
 * up by name through findPicture and shown, while findNode reaches a widget directly when its own
 * state or callbacks matter. The short waits after opening or tapping give animations time to
 * finish before anything is measured. The friend game tests share a fixture that switches the ads
 * on and reads the calls made to the host.
 */
#include "bridge/AppConfig.h"
#include "drive/Package.h"
#include "support/Play.h"
#include "toolkit/BaseLayer.h"
#include "toolkit/Build.h"
#include "toolkit/FriendGameAdService.h"
#include "toolkit/VXMessageSprite.h"
#include "toolkit/WQAlertView.h"
#include "toolkit/WQMenuLockItemImage.h"
#include "toolkit/WQUtilities.h"
#include "toolkit/WQZibboSprite.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kFirstToy = drive::sample("toy_1.png");

TEST(GridPopUp, ADragScrollsWithoutTappingAndTheCloseButtonRemovesIt) {
    Player player;
    player.open("WQScrollView");
    player.wait(0.4);
    // This is a copy, so toy.box keeps the place and size from before the drag, while
    // toy.node->worldBox() gives the current ones.
    const Shown toy = *findPicture(drive::sample("toy_5.png"));
    // 480 - 2 * 102 = 276, so toy_5 hangs two steps of 102 below the 480 line.
    EXPECT_NEAR(toy.box.top(), 480 - 2 * 102, 0.01);
    // A turned picture needs a wider upright box around it, so a growth in width reveals the turn.
    // The margin of 1 absorbs rounding.
    const auto hasTurned = [&] { return toy.node->worldBox().width > toy.box.width + 1; };

    player.drag(toy, toy.box.center() + Point{0, 40}, 1);
    player.wait(1);
    EXPECT_GT(toy.node->worldBox().y, toy.box.y + 20);
    EXPECT_FALSE(hasTurned());
    // The tap goes by picture name because the grid has moved and toy.box no longer tells where
    // the toy is.
    player.tap(toy.picture);
    EXPECT_TRUE(hasTurned());

    player.tap("ui_close1.png");
    player.step(2);
    EXPECT_FALSE(shows("ui_tcbg.jpg"));
}

TEST(GridPopUp, AFingerThatHasScrolledKeepsTheItemsOffUntilItLifts) {
    Player player;
    player.open("WQScrollView");
    player.wait(0.4);
    const Shown toy = *findPicture(drive::sample("toy_5.png"));
    const float upright = findPicture(kFirstToy)->box.width;
    const auto hasTurned = [&] { return findPicture(kFirstToy)->box.width > upright + 1; };

    // Away and back again: the grid stands where it started, but the items stay off for a second finger.
    player.down(toy);
    player.move(toy.box.center() + Point{0, 40}, 0.1);
    player.move(toy.box.center(), 1);
    // The first finger is still down here, so this tap comes from a second one while the scroll is
    // in progress.
    player.useFinger(1);
    player.tap(kFirstToy);
    EXPECT_FALSE(hasTurned());
    // Finger 0 has to be chosen again, or up() would lift the wrong finger and the items would
    // stay off.
    player.useFinger(0);
    player.up();
    player.tap(kFirstToy);
    EXPECT_TRUE(hasTurned());
}

TEST(GridPopUp, AGridThatFitsStaysStill) {
    Player player;
    player.open("WQScrollView", 7);
    player.wait(0.4);
    const Point before = Target(kFirstToy).locate();
    // A pull of 180 upwards that would clearly move a grid with room to scroll.
    player.down({300, 20});
    player.move({300, 200});
    EXPECT_EQ(Target(kFirstToy).locate(), before);
}

TEST(WidgetList, HangsFromItsTopMarginAndScrollsToItsBottomMargin) {
    Player player;
    // A short and a long list must both start at the top. The long one comes last because the drag
    // below needs its 17 items.
    for (const int count : {5, 17}) {
        player.open("ListScrollView", count);
        EXPECT_EQ(Target(kFirstToy).locate(), (Point{52.5 + 3, 470 - 46})) << count;
    }
    player.drag({160, 50}, {160, 450});
    player.wait(2);
    // At the end of the scroll the last item stands on the bottom margin: its top is at 20 + 102 =
    // 122.
    EXPECT_NEAR(findPicture(drive::sample("toy_17.png"))->box.top(), 20 + 102, 0.5);
}

TEST(Panels, AButtonAnswersAndTakesThePanelsContainerAway) {
    using enum WQAlertView::Answer;
    Player player;
    // Only the first pair spells out its type; the others are converted to it.
    for (const auto& [button, answer] :
         {std::pair{Point{288, 328}, Close}, {{86, 168}, UnlockNow}, {{190, 168}, FreeCoins}}) {
        player.open("WQAlertView");
        player.wait(0.4);
        auto* alert = findNode<WQAlertView>();
        std::vector<WQAlertView::Answer> heard;
        // The lambda refers to this round's vector, so the answer has to arrive before the round
        // ends.
        alert->onAnswer = {alert, [&](WQAlertView*, WQAlertView::Answer given) { heard.push_back(given); }};
        player.tap(button);
        player.wait(0.35);
        // ElementsAre also fails on a second answer, so one tap must report exactly once.
        EXPECT_THAT(heard, ElementsAre(answer));
        EXPECT_FALSE(findNode<WQUI::WQPopLayer>());
    }

    player.open("WQShopView");
    player.wait(0.4);
    player.tap("ui_jq_btn.png");
    player.wait(0.35);
    // This button is on the panel too, so the tap counts on the first button having left the panel
    // open.
    player.tap("ui_fh_btn.png");
    player.wait(0.35);
    EXPECT_FALSE(findNode<WQUI::WQPopLayer>());
}

TEST(Panels, ButtonsAndCaptionsStandAtTheirFractionsOfThePanel) {
    Player player;
    player.open("WQShopView");
    player.wait(0.4);
    const Rect shop = findPicture(drive::sample("shop.png"))->box;
    // The fractions are written with a decimal point because 1 / 9 in whole numbers would be 0.
    EXPECT_EQ(findPicture("ui_fh_btn.png")->box.center(), shop.origin() + shop.size().at(0.5, 1. / 9));
    const Rect offer = findPicture("ui_jq_btn.png")->box;
    EXPECT_EQ(offer.center(), shop.origin() + shop.size().at(0.5, 3. / 5));
    // The caption is expected to be the last thing shown. The assertion on its text stops the test
    // if something else comes to lie after it.
    const auto caption = shown().back();
    ASSERT_EQ(caption.text, "Get Free Coins");
    EXPECT_EQ(caption.box.x, offer.x + offer.width * 0.25f);
    EXPECT_FLOAT_EQ(caption.box.center().y, offer.center().y);
    EXPECT_LE(caption.box.width, 100);
    EXPECT_LE(caption.box.height, 20);

    player.open("WQAlertView");
    player.wait(0.4);
    const Shown button = shownStartingWith("ui_sth_btn.png").at(0);
    const auto onScreen = shown();
    const auto unlock = std::ranges::find(onScreen, std::string("Unlock Now"), &Shown::text);
    ASSERT_NE(unlock, onScreen.end());
    // The caption's box is as wide as the button and 18 high, so its origin lies half a width to
    // the left of the button's centre and 9 below it.
    EXPECT_EQ(unlock->box,
              Rect(button.box.center() - Point{button.box.width / 2, 9}, {button.box.width, 18}));
}

TEST(Panels, AMessageIsTranslatedAndFadesOutAndInWithItsPicture) {
    Player player;
    player.open("VXMessageSprite");
    player.wait(0.4);
    // The text set and the text shown differ in the case of one letter, which is enough to tell
    // that the translation was looked up.
    findNode<VXMessageSprite>()->setText("Two-color pen");
    EXPECT_TRUE(showsText("Two-color Pen"));
    findNode<VXMessageSprite>()->fadeOut();
    player.wait(0.35);
    EXPECT_THAT(shown(), IsEmpty());
    findNode<VXMessageSprite>()->fadeIn();
    player.wait(0.35);
    EXPECT_TRUE(shows(drive::sample("message.png")));
    EXPECT_TRUE(showsText("Two-color Pen")) << "the text comes back with its picture";
}

TEST(LockItem, StartsUnlockedAndStillReportsTapsWhenLocked) {
    Player player;
    player.open("WQMenuLockItemImage");
    // The first tap must lock the item, which shows that it started unlocked. The second must
    // unlock it, which shows that a locked item still hears taps.
    for (const bool locked : {true, false}) {
        player.tap(kFirstToy);
        EXPECT_EQ(findNode<WQMenuLockItemImage>()->locked, locked);
    }
}

TEST(PortalLogo, TheLettersStandUprightOnTheArcAndRunLeftToRightOverItsTop) {
    Player player;
    player.open("BaseLayer");
    const float radius = 100;
    auto* logo = director().runningScene()->addChild(WQZibboSprite::create(radius, 0));
    // An assertion, because the last check reads the child at index 4.
    ASSERT_EQ(logo->children().size(), 9u);
    // The leftmost point of the circle, so the first letter has to lie to the right of it.
    float left = -radius;
    for (const Node* letter : logo->children()) {
        SCOPED_TRACE(letter->shownPicture());
        EXPECT_NEAR(std::hypot(letter->x(), letter->y()), radius, 0.01f) << "on the circle";
        EXPECT_GT(letter->y(), 0) << "over its top";
        EXPECT_GT(letter->x(), left) << "after the letter before it";
        // With x before y, atan2 measures the angle from the vertical. A letter at (60, 80) is 100
        // from the centre and must be turned by about 36.9 degrees.
        EXPECT_NEAR(letter->rotation(), toDegrees(std::atan2(letter->x(), letter->y())), 0.01f) << "upright";
        left = letter->x();
    }
    EXPECT_NEAR(logo->children()[4]->x(), 0, radius * 0.1f) << "the middle letter stands near the top";
}

TEST(BaseLayer, KeepsNamedLayersAndBlocksTouchesBehindItsCurtain) {
    Player player;
    player.open("BaseLayer");
    auto* base = findNode<vx::BaseLayer>();
    Layer* layer = base->createLayer(5, "play");
    // Asking for a known name returns the same layer and moves it to the new z, here from 5 to 7.
    EXPECT_EQ(base->createLayer(7, "play"), layer);
    EXPECT_EQ(layer->z(), 7);
    EXPECT_NE(base->createLayer(1, ""), base->createLayer(1, ""));

    int taps = 0;
    addButton(layer, {"ui_gb.png"}, kMiddle, {layer, [&] { ++taps; }});
    base->openCutTaIn(-1);
    player.tap("ui_gb.png");
    player.tap("ui_gb.png");
    EXPECT_EQ(taps, 0);
    base->closeCutTaIn();
    player.tap("ui_gb.png");
    EXPECT_EQ(taps, 1);
}

TEST(BonusReminder, IsSetUntilTenBonusesAreTakenAndThenCancelled) {
    Player player;
    player.launch();
    // 9 is the last count that still sets the reminder and 10 the first that cancels it.
    for (const auto& [taken, method] :
         {std::pair{0, "setNotificationNew"}, {9, "setNotificationNew"}, {10, "cancelAllNotificationNew"}}) {
        store().setInt("SANDBOX_CURRENT_BONUS_TIMES", taken);
        // Empties the log, so that the single call expected below can only come from the
        // notification.
        player.host().takeCalls();
        WQUtilities::sendLifeFullNotification(86400);
        const auto calls = player.host().takeCalls();
        ASSERT_EQ(calls.size(), 1u) << taken;
        EXPECT_EQ(calls[0].method, method) << taken;
    }
}

class FriendGameAds : public Test {
protected:
    using enum vx::FriendGameAdService::ADPosition;

    // The members are initialised before this body runs, so the service already exists when the
    // settings change. The last line drops the calls made while the screen opened.
    FriendGameAds() {
        player.open("BaseLayer");
        AppConfig::getInstance()->setIsFriendGame(true);
        AppConfig::getInstance()->setIsStickee(true);
        player.host().answer("isFriendGamesHasAd", true);
        player.host().takeCalls();
    }
    /// The first argument of each call of the method since the last look.
    std::vector<JavaValue> takeCalls(std::string_view method) {
        // Taking the calls empties the log for all methods, so calls of other methods are lost to
        // later looks. A matching call needs at least one argument.
        std::vector<JavaValue> found;
        for (const HostCall& call : player.host().takeCalls())
            if (call.method == method)
                found.push_back(call.arguments.front());
        return found;
    }

    Player player;
    engine::Ref<vx::FriendGameAdService> ads = make<vx::FriendGameAdService>();
};

TEST_F(FriendGameAds, AnIconArrivesOnceOpensItsGameAndLeaves) {
    player.host().answer("getCurrentFriendGamesType", 2);
    ads->showAD(true, RightHigh);
    // The second request comes while the first is under way and must change nothing: one event is
    // logged, and the icon keeps to the right, at x = 320 - 32 = 288.
    ads->showAD(true, LeftLow);
    EXPECT_THAT(takeCalls("flurryLogEventForApp"), ElementsAre(std::string("WillShowAdGame:Frostine")));
    player.untilShown("fgames/Frostina/frost_ine_8.png", 3);
    EXPECT_EQ(shownStartingWith("fgames/").at(0).box.center(), (Point{320 - 32, 384}));

    player.tap({288, 384});
    player.wait(0.5);
    EXPECT_THAT(takeCalls("openFriendGamesAdType"), ElementsAre(2));
    EXPECT_THAT(shownStartingWith("fgames/"), IsEmpty());

    // For type 9 the event carries the number itself, where type 2 gave a game's name.
    player.host().answer("getCurrentFriendGamesType", 9);
    ads->showAD(true, LeftLow);
    player.wait(2);
    EXPECT_THAT(takeCalls("flurryLogEventForApp"), ElementsAre(std::string("WillShowAdGame:9")));
}

TEST_F(FriendGameAds, AStickyAdTakesTheIconsPlaceByTheConfiguredRate) {
    player.host().answer("isStickeeReady", true);
    AppConfig::getInstance()->setFriendGameRate(1);
    ads->showAD(true, LeftLow);
    player.untilShown("fgames/Sudsly/suds_ly_d2.png", 2);

    // At rate 1 the icon came although a sticky ad was ready; at rate 0 the sticky ad comes and
    // the icon goes.
    AppConfig::getInstance()->setFriendGameRate(0);
    ads->showAD(true, LeftLow);
    player.wait(0.5);
    EXPECT_THAT(shownStartingWith("fgames/"), IsEmpty());
    ads->showAD(false, LeftLow);
    // One call for each showAD in turn: hidden beside the icon, shown in its place, then hidden on
    // request.
    EXPECT_THAT(takeCalls("showMCAdStickee"), ElementsAre(false, true, false));
}

} // namespace
