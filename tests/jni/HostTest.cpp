// What the desktop host does with the game's calls.

#include "app/ClinicApplication.h"
#include "bridge/ZQApplication.h"
#include "bridge/ZQSharers.h"
#include "bridge/ZQSpread.h"
#include "drive/Screen.h"
#include "engine/io/SaveFolder.h"
#include "engine/widget/Dialog.h"
#include "jni/RealJava.h"
#include "state/CoinService.h"
#include "toolkit/FramedDialog.h"
#include "toolkit/WQIAPScene.h"

#include <fstream>
#include <gmock/gmock.h>
#include <thread>

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Plays the user's part: it runs the game's calls to the host and answers the dialogs that come of
// them.
class Host : public RealJava {
protected:
    static std::string textOf(const Node* node) {
        // Joins a node's own text and that of everything below it with nothing in between, so look
        // for words that stand in one node.
        std::string text(node->shownText());
        for (const auto& child : node->children())
            text += textOf(child);
        return text;
    }

    /// Closes the dialog that the host has asked for, and gives its text; empty if there is none.
    static std::string answer(bool yes = true) {
        // The frame has to run first, so that the dialog can come up in the overlay.
        step();
        auto* dialog = drive::findNode<Dialog>(director().overlay());
        if (!dialog)
            return "";
        dialog->answer(yes);
        return textOf(dialog);
    }

    // A file that cannot be read counts as empty, which lets a test poll for one that is still to
    // come.
    static std::string contentOf(const fs::path& file) { return Disk::read(file).value_or(""); }
};

TEST_F(Host, AVideoPaysOnlyIfItIsWatchedToTheEnd) {
    start("--videos");
    scene->addChild(make<WQIAPScene>());
    ZQSpread::showCBVideo();
    wait(1);
    // Leaves the video after one second. The wait that follows is as long as the one in which the
    // full video pays below.
    director().post(Key::Back);
    wait(4);
    EXPECT_EQ(CoinService::instance()->getRemainCoins(), 0);
    EXPECT_FALSE(drive::findNode<FramedDialog>(scene));

    ZQSpread::showCBVideo();
    wait(4);
    EXPECT_EQ(CoinService::instance()->getRemainCoins(), 50);
    EXPECT_TRUE(drive::findNode<FramedDialog>(scene));
}

TEST_F(Host, QuitsOnlyIfTheAnswerIsYes) {
    start();
    showExitConfirmDlgJNI();
    EXPECT_NE(answer(false), "");

    showExitConfirmDlgJNI();
    // Both callbacks run inside run(), which blocks. If the first no had quit the game, run()
    // would return before "yes" came due and leave it scheduled; if the yes does not quit, "give
    // up" ends the director after 3 seconds, and hasEnded() shows it.
    scene->scheduleOnce("yes", 0.1f,
                        {this, [] { drive::findNode<Dialog>(director().overlay())->answer(true); }});
    scene->scheduleOnce("give up", 3, {this, [] { director().end(); }});
    ClinicApplication().run();
    EXPECT_FALSE(scene->isScheduled("yes")) << "it quit after the no";
    EXPECT_FALSE(director().hasEnded()) << "it played on after the yes";
}

TEST_F(Host, KeepsEveryPictureUnderANameOfItsOwn) {
    start();
    fs::create_directories(home / ".config");
    // Names a pictures folder other than the usual one. The test does not create Bilder; saving
    // the first picture has to.
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    saveFolder().open((home / "saves").string());
    for (const char* picture : {"first", "second", "third"}) {
        // The same file is overwritten in each round and shared before its frame ends, so the copy
        // must hold this round's text. Three pictures saved in quick succession still need three
        // names.
        saveFolder().beginFrame();
        saveFolder().write("screen.png", picture);
        ZQSharers::shareImage(saveFolder().pathOf("screen.png"));
        saveFolder().endFrame();
        EXPECT_THAT(answer(), ContainsRegex("Bilder.Pet Clinic 2[-0-9]+ "));
    }
    ZQSharers::saveToAlbumWithFile(saveFolder().pathOf("absent.png"));
    EXPECT_THAT(answer(), HasSubstr("could not be saved"));

    // A folder is listed in no fixed order, hence the unordered match.
    for (const auto& entry : fs::directory_iterator(home / "Bilder"))
        events.push_back(contentOf(entry));
    EXPECT_THAT(events, UnorderedElementsAre("first", "second", "third"));
}

TEST_F(Host, OpensOnlyWebAddressesAndThePortalOnlyAfterAsking) {
    start("--portal https://example.org/a;b$(c)");
    // Stands in for the system's opener: the fixture's PATH holds this folder alone. It adds its
    // first argument as a line to a file, with echo, which the shell has built in.
    const fs::path opener = home / "bin/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >>\"$HOME/opened\"\n";
    fs::permissions(opener, fs::perms::owner_all);

    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http:no-host", ""})
        ZQApplication::openURL(url);
    // Refuses first and agrees second, so that a single opening can come only from the yes.
    for (const bool yes : {false, true}) {
        ZQSpread::openZibboUrl();
        EXPECT_THAT(answer(yes), HasSubstr("example.org"));
    }
    // The opener is a process of its own, so wait for its line, for up to 1000 * 10 ms = 10
    // seconds.
    for (int i = 0; i < 1000 && contentOf(home / "opened").empty(); ++i)
        std::this_thread::sleep_for(10ms);
    // One line in all, with ; and $( ) as they were given: no shell has read the address, and the
    // five above left no trace.
    EXPECT_EQ(contentOf(home / "opened"), "https://example.org/a;b$(c)\n");
}

TEST_F(Host, AnswersEveryButtonInTheWindow) {
    start();
    EXPECT_FALSE(ZQSpread::didAddToScreen());
    // addToScreen comes last because the checks after the loop look at what it did.
    for (const auto press : {ZQSpread::gotoRateApp, ZQSpread::sendRatingEmail, ZQSpread::openZibboUrl,
                             ZQSpread::showChargingBoostAlert, ZQSpread::addToScreen}) {
        press();
        EXPECT_NE(answer(), "");
    }
    EXPECT_TRUE(ZQSpread::didAddToScreen());
    EXPECT_THAT(contentOf(home / ".local/share/applications/pet-clinic.desktop"),
                HasSubstr("Name=Pet Clinic"));
    // Inside quotes in an Exec line a $ takes a backslash, which the file's own escaping doubles,
    // and % is doubled because it starts a field code.
    EXPECT_THAT(probe<std::string>("shortcutFor", std::string_view("/my $games/100%")),
                HasSubstr(R"(Exec="/my \\$games/100%%/bin/pet-clinic")"));
}

TEST_F(Host, LogsTheRemindersThatWereNeitherReplacedNorCancelled) {
    start("--verbose");
    internal::CaptureStderr();
    ZQSpread::setNotification("all cancelled", 1, "key", 9);
    // Cancels the waiting reminder although the key is another one.
    ZQSpread::cancalNotification("other key");
    ZQSpread::setNotification("replaced", 1, "key", 7);
    // The same number, 7, replaces the reminder before it.
    ZQSpread::setNotification("kept", 1, "key", 7);
    ZQSpread::setNotification("cancelled", 1, "key", 8);
    cancelLocalNotificationJNI(8);
    // The reminders come due after 1 second; those wrongly kept would have been logged by now as
    // well.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(internal::GetCapturedStderr(), "info: reminder 7: kept\n");
}

} // namespace
