// Calls in both directions between the library and a real VM.

#include "bridge/AppConfig.h"
#include "bridge/WQIAPDelegate.h"
#include "bridge/ZQApplication.h"
#include "bridge/ZQFacebook.h"
#include "drive/Package.h"
#include "engine/core/Notices.h"
#include "engine/io/Disk.h"
#include "engine/scene/Application.h"
#include "jni/RealJava.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <set>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

using Jni = RealJava;

// Characters of two, three and four bytes in UTF-8. The last needs two units in Java's strings, so
// a conversion that handles only the simpler ones would show.
constexpr std::string_view kText = "é猫🐱";

// Makes the call with an empty value for each parameter, taken from the method's own signature,
// and gives the name that it was called by.
template <class Result, class... Args>
const char* callWithDefaults(const JavaMethod<Result(Args...)>& method) {
    method(Args{}...);
    return method.name;
}

TEST_F(Jni, TheHostHasEveryMethodThatTheLibraryCallsAndNoOther) {
    start();
    // Called by hand because it is not among the method objects below; the name of its Java method
    // is put into the set by hand too.
    setNotificationJNI("", 0, "", 0);
    const auto callAll = [](const auto&... methods) {
        return std::set<std::string>{"setNotificationNew", callWithDefaults(methods)...};
    };
    // A method added to the library must be added here. One that Java lacks also logs a warning,
    // which the fixture turns into a failure.
    const auto called = callAll(
        isRewardedVideoReadyJNI, showRewardedVideoJNI, isVideoOnlyReadyJNI, showVideoOnlyJNI, loadADJNI,
        removeADJNI, getAdHeightJNI, showADJNI, setADPositionJNI, isStickeeReadyJNI, showMCAdStickeeJNI,
        loadChartBoostJNI, cacheInterstritialJNI, showInterstritialJNI, isCBHasInterstitialJNI,
        setIsPlayingMiniGameJNI, isCBHasMoreGamesJNI, showCBMoreGamesJNI, showMoreAppJNI, showTJJNI,
        isFriendGamesHasAdJNI, getCurrentFriendGamesTypeJNI, openFriendGamesAdTypeJNI,
        startGAIScreenForAppJNI, flurryLogEventForAppJNI, flurryEndTimedEventForAppJNI, canShareJNI,
        showPickPhotoWindowJNI, saveToAlbumWithFileJNI, shareImageJNI, shareByEmailWithFileJNI,
        shareToTwitterWithFileJNI, shareToFaceBookWithFileJNI, showExitConfirmDlgJNI, showLoadingIndicatorJNI,
        hideLoadingIndicatorJNI, gotoRateAppJNI, sendRatingEmailJNI, openZibboUrlJNI, openURLJNI,
        didAddToScreenJNI, addToScreenJNI, isChargingBoostOpenJNI, showChargingBoostAlertJNI,
        isSessionOpenFBJNI, loginFBJNI, logoutFBJNI, getFriendsFBJNI, gotoCheckingIsFBLikeJNI,
        shareScoreFBJNI, sharePictureFBJNI, shareAppLinkFBJNI, sendRequestFBJNI, sendFBFeedDialogJNI,
        JNIshareResultToFB, JNIaskForHelpToFB, JNIshareResultToInstagram, JNIaskForHelpToInstagram,
        JNIshareResultToTwitter, JNIaskForHelpToTwitter, currentCountryCodeJNI, currentLanguageCodeJNI,
        getDeviceIDJNI, getDeviceNameJNI, getDeviceMacJNI, getAppIDJNI, getAppNameJNI, getAppVersionJNI,
        getZonePassTimeJNI, boundsOfTextsJNI, setBonusNotificationJNI, setOpenAppNotificationJNI,
        setLocalNotificationJNI, cancelLocalNotificationJNI, cancelNotificationJNI);

    // The names come as one text, split at white space. Comparing whole sets finds a method
    // missing on either side.
    std::istringstream names(probe<std::string>("offered"));
    const std::set<std::string> offered(std::istream_iterator<std::string>(names), {});
    EXPECT_EQ(called, offered);
}

TEST_F(Jni, ValuesCrossUnchanged) {
    start("--lang ja_JP --videos");
    // Often enough for the VM to complain if references were left behind.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(probe<std::string>("describe", kText, true, -7, 1.5f), "true é猫🐱 true -7 1.5");
    // These bytes are not valid UTF-8. What they turn into is left open; the call must get through
    // and keep the arguments after them.
    EXPECT_THAT(probe<std::string>("describe", std::string_view("\xff\xfe"), false, 0, 0.f),
                StartsWith("false"));
    // Too large for 32 bits, so a result cut to an int would show.
    EXPECT_EQ(probe<std::int64_t>("big"), 1LL << 40);
    EXPECT_EQ(probe<float>("half"), 0.5f);
    EXPECT_EQ(probe<std::string>("nothing"), "");
    EXPECT_TRUE(isRewardedVideoReadyJNI());
    EXPECT_EQ(ZQApplication::getLanguageCode() + ZQApplication::getCountryCode(), "jaJP");

    AppConfig::getInstance()->initConfig(R"({"ads": {"friendGame": true, "friendGameRate": 0.7,
        "showCBRateMiniGame": 0.5, "showCBRateGame": 1, "HBannerShowTime": 9}})");
    // The two settings that read false are not in the text above, and the whole number 1 arrives
    // as the float 1.0.
    EXPECT_EQ(probe<std::string>("settings"), "false true 0.7 false 0.5 1.0 9");
}

TEST_F(Jni, AFailedCallIsLoggedAndGivesTheEmptyResult) {
    // Three kinds of failure: a method that does not exist, one that throws, and a class that does
    // not exist.
    EXPECT_EQ(probe<std::string>("absent"), "");
    EXPECT_EQ(probe<int>("fail"), 0);
    EXPECT_FALSE((JavaMethod<bool()>{"any", "no/such/Class"}()));
    // Takes the warnings out of the list, or the fixture's destructor would fail the test for
    // them.
    EXPECT_THAT(std::exchange(warnings, {}),
                ElementsAre(HasSubstr("absent"), HasSubstr("on purpose"), HasSubstr("no/such/Class")));
    // A later call works, so the exception is no longer pending in the VM.
    EXPECT_EQ(probe<float>("half"), 0.5f);
}

TEST_F(Jni, TheHostMakesTheGameAnewInTheSameProcess) {
    // Lets SDL open its windows without a display.
    const ScopedEnvironment display{{"SDL_VIDEODRIVER", "offscreen"}};
    const std::string saves = home / "saves";
    const std::string commandLine = "--mute --size 320x480 --save-dir " + saves;
    start(commandLine);
    std::vector<bool> fullScreens; // One a play that showed its first frame.
    std::vector<std::jthread> quitters;
    // Declared ahead of the listener, which captures it by reference and passes each line on to
    // it. That way the fixture still collects the warnings.
    log::Listener before;
    before = log::setListener([&](log::Level level, std::string_view line) {
        if (line == "the first frame is shown") {
            // Asks for the window while the line is being logged, as the GL context is current on
            // that thread.
            fullScreens.push_back(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN);
            // The call to play blocks this thread until the game quits, so the request has to come
            // from another one.
            quitters.emplace_back([] {
                std::this_thread::sleep_for(std::chrono::seconds(1)); // It counts the start after 0.3 s.
                Application::requestQuit(); // As the host does when its window is closed.
            });
        }
        before(level, line);
    });
    const std::string game = std::filesystem::path(drive::packageFolder()).parent_path();
    // The second play runs in the same process and save folder as the first. A failed call gives
    // the empty text as well, but it also logs a warning, so the fixture tells the two apart.
    for (const std::string& options : {commandLine, commandLine + " --fullscreen"})
        EXPECT_EQ(probe<std::string>("play", std::string_view(game), std::string_view(options)), "");
    // The listener refers to locals of this test and must go before they do.
    log::setListener(before);
    EXPECT_THAT(fullScreens, ElementsAre(false, true)) << "each played, in a window and then full screen";
    // The count of starts has reached 2, one for each play, which shows that the second play read
    // what the first had saved.
    EXPECT_THAT(Disk::read(saves + "/store.txt").value_or(""), HasSubstr(R"("PROJ_INIT_ON_START_NUM" "2")"));
}

struct MockTarget : WQIAPDelegate {
    MOCK_METHOD(void, videoDismiss, (int));
    MOCK_METHOD(void, receivedRewardFromBee7, (int));
    MOCK_METHOD(void, didCloseRewardFromBee7, (int));
    MOCK_METHOD(void, changeTotalMoneyFromTJ, (int));
    MOCK_METHOD(void, receivedRewardFromWebGameSuccessorFail, (bool, int));
};

TEST_F(Jni, RewardsWaitForTheMainThreadAndNeedATarget) {
    start();
    {
        // Being strict, it fails the test on a call that is not expected, such as a reward handed
        // over before step().
        StrictMock<MockTarget> target;
        gCurIAP = &target;
        // Sent before there are any expectations: the rewards must wait for the main thread's next
        // frame.
        probe("rewardFromAnotherThread");

        const InSequence inOrder;
        EXPECT_CALL(target, videoDismiss(1));
        EXPECT_CALL(target, receivedRewardFromBee7(30));
        EXPECT_CALL(target, didCloseRewardFromBee7(4));
        step();
        // This reward is still waiting when the target goes out of scope, and the frame after that
        // must drop it.
        probe("reward");
    }
    step();
    // The test never resets the pointer; the end of the target does.
    EXPECT_EQ(gCurIAP, nullptr);
}

TEST_F(Jni, NotificationsBecomeNotices) {
    start();
    notices().observe(RemoteNotification::kNotice,
                      {this, [this](Object* payload) {
                           // A payload of another type makes the cast throw, which fails the test.
                           // One notice can hold several entries, and each is noted as its key and
                           // its text.
                           for (const auto& [key, text] : dynamic_cast<RemoteNotification&>(*payload).entries)
                               events.push_back(std::string(key) + " " + text);
                       }});
    notices().observe(
        FacebookRequest::kNotice,
        {this, [this](Object* payload) { events.push_back(dynamic_cast<FacebookRequest&>(*payload).data); }});
    probe("sendNotifications");
    step();
    EXPECT_THAT(events,
                ElementsAre("ZQAPPLICATION_NOTIFICATION_CONTENT é猫🐱", "ZQAPPLICATION_NOTIFICATION_CONTENT x",
                            "ZQAPPLICATION_NOTIFICATION_KEY key", kText));
}

struct MockSocialDelegate : ZQFacebookDelegate {
    MOCK_METHOD(void, shareScoreDidFinish, ());
    MOCK_METHOD(void, shareScoreDidFail, ());
    MOCK_METHOD(void, sharePictureDidFinish, ());
    MOCK_METHOD(void, sharePictureDidFail, ());
    MOCK_METHOD(void, shareAppLinkDidFinish, ());
    MOCK_METHOD(void, shareAppLinkDidFail, ());
    MOCK_METHOD(void, getFriendsDidFinish, (const std::vector<ZQFBFriend>&));
    MOCK_METHOD(void, getFriendsDidFail, (const std::string&));
    MOCK_METHOD(void, sendRequestDidFinish, (const std::string&));
    MOCK_METHOD(void, sendRequestDidFail, (const std::string&));
    // The inner parentheses keep the commas of the array type from splitting the macro's
    // arguments.
    MOCK_METHOD(void, loginDidFinish, ((const std::array<std::string, 5>&), std::int64_t));
    MOCK_METHOD(void, loginDidFail, (const std::string&));
};

TEST_F(Jni, SocialResultsReachTheLatestDelegate) {
    start();
    // With no delegate yet, these results are dropped: they must neither crash nor turn up in the
    // mock below.
    probe("sendSocialResults");
    step();

    StrictMock<MockSocialDelegate> delegate;
    const InSequence inOrder;
    // Comes from login itself, before the results that the probe sends.
    EXPECT_CALL(delegate, loginDidFail("unavailable"));
    EXPECT_CALL(delegate, shareScoreDidFinish());
    EXPECT_CALL(delegate, shareScoreDidFail());
    EXPECT_CALL(delegate, sharePictureDidFinish());
    EXPECT_CALL(delegate, sharePictureDidFail());
    EXPECT_CALL(delegate, shareAppLinkDidFinish());
    EXPECT_CALL(delegate, shareAppLinkDidFail());
    // Long enough for the VM's checks to notice references that pile up from friend to friend.
    EXPECT_CALL(delegate, getFriendsDidFinish(AllOf(SizeIs(500), Each(FieldsAre(true, kText, "")))));
    // A friend list that is empty still counts as finished, not as failed.
    EXPECT_CALL(delegate, getFriendsDidFinish(IsEmpty())).Times(2);
    EXPECT_CALL(delegate, getFriendsDidFail(""));
    EXPECT_CALL(delegate, sendRequestDidFinish("sent"));
    EXPECT_CALL(delegate, sendRequestDidFail("lost"));
    // One of the five texts is empty and must keep its place, and the number needs more than 32
    // bits.
    EXPECT_CALL(delegate, loginDidFinish(ElementsAre("a", "", "c", "d", kText), 1LL << 40));
    EXPECT_CALL(delegate, loginDidFail("refused"));
    ZQFacebook::login(&delegate);
    probe("sendSocialResults");
    step();
}

} // namespace
