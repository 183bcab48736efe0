/*
 * Runs AppConfig against a LoopbackServer in stepped game time and checks when it asks for its
 * files, which values it ends up with and what it leaves in the store. The RemoteConfig fixture
 * packages a banner time of 3, so another number shows that a download was taken. Within a test,
 * launch() replaces the AppConfig while server and store carry on, which is how a restart meets an
 * earlier download.
 */
#include "bridge/AppConfig.h"
#include "engine/LoopbackServer.h"
#include "engine/Stage.h"
#include "engine/TestPackage.h"
#include "engine/io/Store.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// launch() asks for "1.0 beta/2"; escaped as %20 and %2F, the slash stays inside one path segment.
const std::string kStem = "/tarskres/projconfig/dizidezav/" PETCLINIC_STORE "/config/1.0%20beta%2F2";
const std::string kVersionFile = kStem + ".ver.json";
const std::string kConfigFile = kStem + ".json";

std::string withBannerTime(std::string_view time) {
    return fmt::format(R"({{"ads": {{"HBannerShowTime": {}}}}})", time);
}

class RemoteConfig : public Stage {
protected:
    RemoteConfig() {
        wallclock::set(1'700'000'000);
        package.write("config.json", withBannerTime("3"));
    }

    /// As a new start of the game does.
    void launch() {
        config.emplace();
        config->setHost(server.url() + "/");
        config->doGetConfig("1.0 beta/2");
    }

    /// The server answers in no game time.
    std::vector<std::string> requestsDuring(float seconds) {
        // Rounded, as a float product just under a whole step would otherwise lose that step.
        for (long i = std::lround(seconds * kStepsPerSecond); i > 0; --i) {
            step();
            LoopbackServer::finishRequests();
        }
        return server.takeRequests();
    }

    void publish(std::string_view version, std::string body) {
        server.serve(kVersionFile, {fmt::format(R"({{"ver": "{}"}})", version)});
        server.serve(kConfigFile, {std::move(body)});
    }

    TestPackage package;
    LoopbackServer server;
    std::optional<AppConfig> config;
};

TEST_F(RemoteConfig, IsFetchedOncePerVersionAndCached) {
    publish("7", withBannerTime("5"));
    launch();
    EXPECT_EQ(config->getHBannerShowTime(), 3);
    // Together with the next line this puts the first request between 0.9 and 1.1 seconds after
    // the launch.
    EXPECT_THAT(requestsDuring(0.9f), IsEmpty());
    EXPECT_THAT(requestsDuring(0.2f), ElementsAre(kVersionFile, kConfigFile));
    EXPECT_EQ(config->getHBannerShowTime(), 5);
    EXPECT_EQ(store().getString("CONFIG_KEY_VER_CACHE"), "7");

    // Version 7 is in the store by now, so 5 is there before the first step and the configuration
    // isn't asked for again.
    launch();
    EXPECT_EQ(config->getHBannerShowTime(), 5);
    EXPECT_THAT(requestsDuring(100), ElementsAre(kVersionFile));

    publish("8", withBannerTime("6"));
    config->refreshConfig();
    EXPECT_THAT(requestsDuring(2), ElementsAre(kVersionFile, kConfigFile));
    EXPECT_EQ(store().getString("APP_CONFIG_KEY_RESULT_CACHE"), withBannerTime("6"));
}

TEST_F(RemoteConfig, IsTriedThreeTimesWhileThePackagedOneHolds) {
    launch();
    EXPECT_THAT(requestsDuring(1.5f), ElementsAre(kVersionFile, kConfigFile));
    server.serve(kConfigFile, {withBannerTime("9"), 500});
    // The tries lie about 45 seconds apart: none up to 1.5 + 44 = 45.5 seconds, the second by
    // 46.5.
    EXPECT_THAT(requestsDuring(44), IsEmpty());
    EXPECT_THAT(requestsDuring(1), ElementsAre(kVersionFile, kConfigFile));
    publish("7", "<html>Please log in</html>");
    EXPECT_THAT(requestsDuring(300), ElementsAre(kVersionFile, kConfigFile));
    EXPECT_EQ(config->getHBannerShowTime(), 3);
    // Had "7" been stored without a usable configuration, the next version check would match and
    // skip the download.
    EXPECT_THAT(store().values(), IsEmpty());
    config->refreshConfig();
    EXPECT_THAT(requestsDuring(2), ElementsAre(kVersionFile, kConfigFile))
        << "a refresh has three tries again";

    server.serve(kVersionFile, {"[]"});
    server.serve(kConfigFile, {withBannerTime("4")});
    launch();
    requestsDuring(2);
    EXPECT_EQ(config->getHBannerShowTime(), 4) << "a configuration counts without a version";
}

TEST_F(RemoteConfig, KeepsRefreshesApartEvenIfTheClockIsSetBack) {
    publish("7", "{}");
    launch();
    // The first request goes out at about 1 second, so the refresh at 11.5 is held back until
    // about 46: up to 11.5 + 34.5 = 46 it is still quiet.
    requestsDuring(11.5f);
    config->refreshConfig();
    EXPECT_THAT(requestsDuring(34.5f), IsEmpty());
    EXPECT_THAT(requestsDuring(1), ElementsAre(kVersionFile));

    // With the clock a day back the last request seems to lie in the future; waiting for the clock
    // to catch up would take over a day.
    wallclock::advance(-86'400);
    config->refreshConfig();
    EXPECT_THAT(requestsDuring(46), ElementsAre(kVersionFile));
}

TEST_F(RemoteConfig, OpensNoConnectionWithoutAHost) {
    int lines = 0;
    // The listener refers to a local, so the earlier one is put back before the test ends.
    const auto before = log::setListener([&](log::Level, std::string_view) { ++lines; });
    config.emplace().doGetConfig("1.0");
    config->refreshConfig();
    wait(60);
    log::setListener(before);
    EXPECT_EQ(lines, 0) << "every request is logged";
}

TEST(AppConfig, TakesOnlyObjectsAndValuesOfTheRightType) {
    AppConfig config;
    // The last entry nests 500,000 arrays, which could exhaust the stack of a parser that recurses
    // per level.
    for (const std::string& json : {std::string(), std::string("null"), std::string("[1]"), std::string("{"),
                                    std::string(500'000, '[')})
        EXPECT_FALSE(config.initConfig(json)) << json.substr(0, 9);
    EXPECT_TRUE(config.initConfig(R"({"ads": 4})"));

    EXPECT_TRUE(config.initConfig(R"({"ads": {"stickee": "yes", "moreGame": true, "ratingPage": true,
                                              "friendGameRate": true, "showCBRateGame": 0}})"));
    EXPECT_FALSE(config.getIsStickee());
    EXPECT_TRUE(config.getIsMoreGame() && config.getIsRatingPage());
    EXPECT_EQ(config.getFriendGameRate(), 0.7f);
    EXPECT_EQ(config.getShowCBRateGame(), 0);

    // 2.5 is neither cut to 2 nor rounded to 3, and 1 is raised to 2.
    for (const auto& [time, expected] : {std::pair{"5", 5}, {"2.5", 5}, {"1", 2}}) {
        config.initConfig(withBannerTime(time));
        EXPECT_EQ(config.getHBannerShowTime(), expected) << time;
    }
}

} // namespace
