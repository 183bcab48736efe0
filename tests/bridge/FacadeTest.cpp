/*
 * Calls the static functions of ZQAD and ZQSpread and checks what reaches the Java host and what
 * comes back. The Player's host gives prepared answers and records the calls, so an empty record
 * shows that a question was settled without Java.
 */
#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/scene/Application.h"
#include "support/Play.h"

using namespace testing;

namespace {

TEST(Facades, AskForAdsOnlyWhileTheConfigurationAllowsThem) {
    Player player;
    player.host().answer("isStickeeReady", true);
    player.host().answer("isFriendGamesHasAd", true);
    // The first call must give false for || to reach the second, so passing means that both were
    // asked.
    EXPECT_FALSE(ZQAD::isStickeeReady() || ZQSpread::isFriendGamesHasAd());
    EXPECT_THAT(player.host().takeCalls(), IsEmpty());

    AppConfig::getInstance()->initConfig(R"({"ads": {"stickee": true, "friendGame": true}})");
    EXPECT_TRUE(ZQAD::isStickeeReady() && ZQSpread::isFriendGamesHasAd());
}

TEST(Facades, ConvertBetweenTheGameAndJava) {
    Player player;
    ZQSpread::showCBVideo(VIDEO_REQUEST_TYPE::DailyBonus);
    ZQSpread::setNotification("Hello", 60, "bonus", 7);
    // The Java side takes the key before the seconds, unlike setNotification.
    const std::vector<engine::JavaValue> reminder{"Hello", "bonus", 60, 7};
    EXPECT_THAT(player.host().takeCalls(), ElementsAre(FieldsAre("showRewardedVideo", IsEmpty()),
                                                       FieldsAre("setNotificationNew", reminder)));
    EXPECT_EQ(kVideoReqestType(), VIDEO_REQUEST_TYPE::DailyBonus);

    player.host().answer("getAdHeight", 100);
    EXPECT_EQ(ZQAD::getAdHeight(), 50) << "two pixels a point";

    engine::endGame();
    EXPECT_EQ(kVideoReqestType(), VIDEO_REQUEST_TYPE::Normal) << "a new game has asked for no video";
}

} // namespace
