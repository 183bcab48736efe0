/*
 * Drives a whole game through a simulated player, and checks what it stores, asks of its host and
 * announces as it launches, goes to the background and returns. The fixture counts two notices,
 * and the tests move time on with `wait`, so a count means something only after the wait that lets
 * its notice arrive. The last two tests turn to what lies above a scene: floating nodes that
 * outlive it, and an interlude that reports how it ended.
 */
#include "app/Interlude.h"
#include "bridge/AppConfig.h"
#include "engine/LoopbackServer.h"
#include "engine/core/Clock.h"
#include "engine/core/Notices.h"
#include "support/Play.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/NotificationScene.h"

using namespace engine;
using namespace testing;

namespace {

class App : public Test, public Tracked {
protected:
    // Members are built before this body runs, so a notice sent while `player` is being built is
    // not counted.
    App() {
        notices().observe(kOfferShortcutNotice, {this, [this] { ++offers; }});
        notices().observe(kShortcutCheckedNotice, {this, [this] { ++checks; }});
    }

    Player player{{.frameSize = {640, 1136}}};
    int offers = 0;
    int checks = 0;
};

TEST_F(App, FirstLaunchFitsTheScreenAndRemindsOfTheBonus) {
    const auto now = wallclock::now();
    player.launch();
    EXPECT_EQ(windowSize(), Size(320, 568));
    EXPECT_EQ(store().getInt("SANDBOX_BONUS_PRE_SAVE_TIME"), now);
    EXPECT_TRUE(store().getBool("WillShowCoins"));
    auto calls = player.host().takeCalls();
    // Only the first four calls matter here; were there fewer, the empty ones added would fail the
    // match.
    calls.resize(4);
    EXPECT_THAT(calls, ElementsAre(FieldsAre("getAppVersion", _), FieldsAre("loadAD", _),
                                   FieldsAre("setNotificationNew", Contains(JavaValue(3600))),
                                   FieldsAre("cacheInterstritial", _)));
}

TEST_F(App, ALaterLaunchLeavesTheBonusAlone) {
    // Any time already stored, even 1, has to survive the launch.
    store().setInt("SANDBOX_BONUS_PRE_SAVE_TIME", 1);
    player.launch();
    EXPECT_EQ(player.host().countOf("setNotificationNew"), 0);
    EXPECT_EQ(store().getInt("SANDBOX_BONUS_PRE_SAVE_TIME"), 1);
}

TEST_F(App, OffersAMissingShortcutAtEveryThirdStart) {
    // Lets the launch's own check pass, so that the first row counts only its own return.
    player.wait(0.5);
    // The count goes up first, and a multiple of three then offers: 2 becomes 3 and offers, 999
    // becomes 1000 and does not. From 1000 on it restarts at 1, so INT_MAX cannot overflow.
    const struct {
        int before, after;
        bool hasShortcut;
        int offers;
    } starts[] = {{1, 2, false, 0},      {2, 3, false, 1},    {2, 3, true, 0},       {998, 999, false, 1},
                  {999, 1000, false, 0}, {1000, 1, false, 0}, {INT_MAX, 1, false, 0}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.before);
        offers = checks = 0;
        store().setInt("PROJ_INIT_ON_START_NUM", start.before);
        player.host().answer("didAddToScreen", start.hasShortcut);
        player.background();
        player.foreground();
        player.wait(0.5);
        EXPECT_EQ(store().getInt("PROJ_INIT_ON_START_NUM"), start.after);
        EXPECT_EQ(offers, start.offers);
        EXPECT_EQ(checks, 1);
    }
}

TEST_F(App, StandsStillInTheBackgroundAndCountsEachReturnOnce) {
    player.background();
    player.wait(1);
    EXPECT_EQ(checks, 0);

    player.foreground();
    // A second return with no background before it must add nothing, or `checks` would be 3.
    player.foreground();
    player.wait(1);
    EXPECT_EQ(checks, 2) << "the launch, and one return";
}

TEST_F(App, AReturnFromTheBackgroundAsksForTheConfigurationAgain) {
    LoopbackServer server;
    AppConfig::getInstance()->setHost(server.url());
    player.afterEachStep = LoopbackServer::finishRequests;
    // How often the version of the configuration was asked for.
    const auto asked = [&](double seconds) {
        player.wait(seconds);
        return std::ranges::count_if(server.takeRequests(),
                                     [](const std::string& path) { return path.ends_with(".ver.json"); });
    };
    // Takes the launch's request out of the count, so that the next one is the return's alone.
    EXPECT_EQ(asked(1.5), 1);

    player.background();
    wallclock::advance(60);
    player.foreground();
    EXPECT_EQ(asked(1.5), 1);
}

TEST_F(App, FloatingNodesOutliveScenesAndNeverShareATag) {
    player.launch();
    NotificationScene* floating = NotificationScene::getInstance();
    // Uses up a tag and frees it again; the next nodes still get 2 and 3.
    floating->removeChildByTag(floating->setCenterNode(Node::create()));
    Node* loading = Node::create();
    Node* center = Node::create();
    EXPECT_EQ(floating->setLoadingNode(loading), 2);
    EXPECT_EQ(floating->setCenterNode(center), 3);
    // Due at 0.5 s, after the scene is replaced, so it shows that floating nodes keep their
    // timers.
    center->scheduleOnce("timer", 0.5f, {center, [center] { center->setVisible(false); }});

    director().replaceScene(Scene::create());
    player.wait(1);
    EXPECT_THAT(NotificationScene::getInstance()->children(), ElementsAre(center, loading));
    EXPECT_FALSE(center->isVisible());
}

TEST_F(App, AnInterludeCountsOnlyIfItIsWatchedToTheEnd) {
    player.launch();
    std::vector<bool> results;
    const Callback<bool> ended{this, [&](bool watched) { results.push_back(watched); }};
    Interlude::play(ended);
    player.tap("interlude/cat.png");
    // Tapping the picture must not end it: nothing is reported after 2.7 s, but `true` is by 3.1
    // s.
    player.wait(2.7);
    EXPECT_THAT(results, IsEmpty());
    player.wait(0.4);

    Interlude::play(ended);
    player.tap("interlude/close.png");
    Interlude::play(ended);
    player.back();
    // Longer than a whole interlude, so a closed one that still reported at its end would add a
    // fourth result.
    player.wait(4);
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(player.host().countOf("showExitConfirmDlg"), 0) << "the scene below hears no key";
}

} // namespace
