/*
 * Plays the three treatment rooms from the first step to the coins. Most tests share one pattern:
 * open a room, let treat play the steps before the one of interest, then act by hand and read the
 * result off the screen, with the ticks in the book as the count of finished steps. Further groups
 * look at where things are drawn, at the tools that must be unlocked with diamonds or a video, and
 * at awkward moments such as a second finger, an early exit or a touch during a reading. What is
 * bought lasts in the store between visits, so opening the room again tells a purchase from a
 * loan.
 */
#include "clinic/bars/TitleBar.h"
#include "clinic/doctor/DoctorThirScene.h"
#include "clinic/doctor/tools/Monitors.h"
#include "state/CoinService.h"
#include "state/PetKind.h"
#include "support/DoctorWay.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "toolkit/DesignSize.h"

#include <algorithm>
#include <random>

using namespace engine;
using namespace testing;
using namespace way;

namespace {

const std::string kRooms[] = {"DoctorFirScene", "DoctorSecScene", "DoctorThirScene"};
constexpr std::string_view kBook = "new/ui/ui_js_kuang_1.png";
constexpr std::string_view kClose = "new/ui/ui_gb_3.png";
constexpr std::string_view kHalo = "ys_ui_fg.png";

// Each finished step shows one tick, so this doubles as the index of the next step to play.
std::size_t ticks() {
    return shownStartingWith("new/ui/ui_xzk_qd.png").size();
}

// The book has the same picture open and shut, and only its width tells the two apart.
bool isBookOpen() {
    return findPicture(kBook)->box.width > 200;
}

class EveryWindow : public TestWithParam<std::tuple<std::string, int>> {};

TEST_P(EveryWindow, EachPetIsCuredAndPays120) {
    const auto [room, size] = GetParam();
    // The size is also the seed, so each size has its own run of chance, and a failure can be
    // played again.
    Player player({.frameSize = kFrameSizes[size], .seed = static_cast<unsigned>(size)});
    for (int pet = 1; pet <= 4; ++pet) {
        player.open(room, pet);
        playTreatmentRoom(player);
        EXPECT_TRUE(shows("body_" + std::string(petWord(petKindOf(pet))) + "_1.png"));
        EXPECT_TRUE(shows("ys_tool_ckt.png")) << "the band-aids go along";
        // All five steps of a room add up to this sum; in the third room, for instance, the book
        // lists 20 + 20 + 20 + 40 + 20.
        EXPECT_EQ(settle(player), 120);
    }
}
// Three rooms by three window sizes make nine tests, each of which cures all four pets.
INSTANTIATE_TEST_SUITE_P(TreatmentRoom, EveryWindow, Combine(ValuesIn(kRooms), Range(0, 3)));

// One tool and what it brings up. The step is both the number of steps to play beforehand and the
// index of the tool's own.
struct Reading {
    std::string room;
    std::string_view tool;
    int step;
    std::string_view display;
    Point fractions; ///< Of the design frame.
};
// GoogleTest finds this by its argument's type and prints the picture's name for a failed case
// instead of raw bytes.
void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.display;
}

class Readings : public TestWithParam<std::tuple<Reading, int>> {};

/// What a reading draws stands at its place beside the pet on every screen, and the heart pulses about it.
/// A title bar button may come over it on one screen or another, so the bar is hidden while it is looked at.
TEST_P(Readings, ShowAtTheirPlace) {
    const auto& [reading, size] = GetParam();
    Player player(withPixels(kFrameSizes[size]));
    // The heart and brain monitors are locked without these keys. Both are set for every case, as
    // they do no harm in the other rooms.
    store().setInt("xindiantu", 1);
    store().setInt("naodian", 1);
    player.open(reading.room);
    treat(player, 0, reading.step);
    aimTool(player, reading.tool);
    player.wait(1);

    findNode<TitleBar>()->setVisible(false);
    Node* display = findPicture(reading.display)->node.get();
    // Stops the pulse, so that the scale is the one set in the loop while the pixels are measured.
    display->stopAllActions();
    const Point place = kSizeDevice.at(reading.fractions.x, reading.fractions.y);
    // Two scales, because a picture that pulses about some other point than its middle could sit
    // right at one of them but not at both.
    for (const float scale : {0.8f, 1.0f}) {
        display->setScale(scale);
        const Rect drawn = drawnBox(player, display);
        const Rect box = display->worldBox();
        // The place is given in the design frame, so the parent converts it to this window before
        // it is compared with the pixels.
        EXPECT_NEAR(distance(drawn.center(), display->parent()->toWorld(place)), 0, 1)
            << "at scale " << scale;
        EXPECT_GT(drawn.width, box.width - 6) << "at scale " << scale;
        EXPECT_GT(drawn.height, box.height - 6) << "at scale " << scale;
    }
}
INSTANTIATE_TEST_SUITE_P(
    TreatmentRoom, Readings,
    Combine(Values(Reading{kRooms[0], kThermometer, 2, "ys_tool_wd.png", {0.85, 0.6}},
                   Reading{kRooms[1], kStethoscope, 2, "ys_tool_ax.png", {0.85, 0.65}},
                   Reading{kRooms[1], kHeartMonitor, 4, "ys_tool_xdt_2.png", {0.85, 0.6}},
                   Reading{kRooms[2], kBrainMonitor, 3, "ys_tool_ndt_2.png", {0.85, 0.6}}),
            Range(0, 3)));

class Ointment : public TestWithParam<int> {};

/// The ointment shows in the middle of its picture, from its foot to its top, on the desk and in its row of
/// the open book.
TEST_P(Ointment, ShowsInTheMiddleOfItsPicture) {
    Player player(withPixels(kFrameSizes[GetParam()]));
    player.open("DoctorFirScene");
    player.wait(1);
    // Used for two different nodes, the ointment on the desk and its picture in the book. The
    // offset is that of the drawn pixels from the middle of the node's box.
    const auto expectCentred = [&](Node* ointment, std::string_view where) {
        const Fill fill = fillOf(player, ointment);
        EXPECT_LT(fill.offset.length(), 1.5) << where;
        EXPECT_LT(fill.margin.height, 6) << where;
    };
    expectCentred(onDesk(kOintment).node.get(), "on the desk");
    player.tap(kBook);
    player.wait(1);
    ASSERT_TRUE(isBookOpen());
    expectCentred(findPicture("new/nys/nys_yg_1.png")->node.get(), "in the book");
}
INSTANTIATE_TEST_SUITE_P(TreatmentRoom, Ointment, Values(0, 2));

class Joystick : public TestWithParam<int> {};

/// The joystick stands at its place, and draws nothing where a title bar button does, with its knob pushed
/// down as far as it goes, towards the game button, and that button at the height of its pulse.
TEST_P(Joystick, StandsAtItsPlaceAndClearOfTheButtons) {
    Player player(withPixels(kFrameSizes[GetParam()]));
    player.open("DoctorThirScene");
    treat(player, 0, 4);
    player.tap(onDesk(kMagnifier));
    player.wait(1);

    const Shown joystick = findPicture("new/clean/clean_button_1.png").value();
    // A gap of a twentieth of its width stays free at the right: a joystick 100 wide in a window
    // of 320 has its middle at 265 and its edge at 315.
    const Point expected{windowSize().width - joystick.box.width * 0.55f, windowSize().height * 0.5f};
    EXPECT_NEAR(distance(joystick.box.center(), expected), 0, 0.01);

    const Point knob = Target("new/clean/clean_button_2.png").locate();
    player.down(knob);
    player.move(knob - Point{0, 40});
    auto* bar = findNode<TitleBar>();
    // With its actions stopped, the button keeps the scale that is set next.
    bar->getDailyTaskButton()->stopAllActions();
    bar->getDailyTaskButton()->setScale(1.2f);
    for (Node* button : std::array<Node*, 2>{bar->getMoreGamesButton(), bar->getDailyTaskButton()}) {
        EXPECT_EQ(sharedPixels(player, joystick.node.get(), button), 0)
            << "pixels of the button at y " << button->worldBox().y;
    }
}
INSTANTIATE_TEST_SUITE_P(TreatmentRoom, Joystick, Range(0, 3));

TEST(TreatmentRoom, TheDarkFadeBeforeTheGermStageLeavesThePetTheDeskAndTheTitleBarLit) {
    Player player(withPixels());
    player.open("DoctorThirScene");
    treat(player, 0, 4);
    // Empty until the fade has been seen. An empty optional does not equal 0, so the test also
    // fails if no dark layer ever appears.
    std::optional<int> darkened;
    // Looks at the room after every step, since the fade is over too soon to be met by waiting.
    // Only the first moment at more than half opacity is measured.
    player.afterEachStep = [&] {
        const auto* room = findNode<DoctorThirScene>();
        if (!room || darkened)
            return;
        for (Node* child : room->children())
            if (dynamic_cast<ColorLayer*>(child) && child->isVisible() && child->opacity() > 128)
                darkened = std::ranges::count(pixelsOf(player, child), true);
    };
    findGerm(player);
    // The hook refers to a local variable, so it is taken off once it has done its work.
    player.afterEachStep = nullptr;
    EXPECT_EQ(darkened, 0);
}

TEST(TreatmentRoom, LeavingByTheBookPaysWhatItShowsForTheTickedSteps) {
    Player player;
    player.open("DoctorThirScene");
    treat(player, 0, 4);
    std::vector<std::string> coins;
    for (const Shown& item : shown())
        if (!item.text.empty() && findPicture(kBook)->box.contains(item.box.center()))
            coins.push_back(item.text);
    // Four of the five steps are ticked, so leaving pays 20 + 20 + 20 + 40 = 100, and the last 20
    // are not earned.
    EXPECT_THAT(coins, ElementsAre("20", "20", "20", "40", "20"));
    leaveByBook(player);
    std::vector<bool> kept;
    // Six numbers are tried for five steps and only keys that exist are kept, so the check holds
    // whether the numbering begins at 0 or at 1.
    for (int tool = 0; tool <= 5; ++tool)
        if (const std::string key = "usedToolThroteVt" + std::to_string(tool); store().contains(key))
            kept.push_back(store().getBool(key));
    EXPECT_THAT(kept, ElementsAre(true, true, true, true, false)) << "one flag for each of the five steps";
    EXPECT_EQ(settle(player), 100);
}

/// In the open book the hint stands between the lowest row and the leave button, and touches neither.
TEST(TreatmentRoom, TheBooksHintLeavesTheLowestRowAndTheLeaveButtonClear) {
    Player player(withPixels());
    player.open("DoctorFirScene");
    player.wait(2);
    player.tap(kBook);
    player.wait(2);
    ASSERT_TRUE(isBookOpen());
    Node* hint = findPicture("new/ui/ui_tcwz_1.png")->node.get();
    const auto rows = shownStartingWith("new/ui/ui_js_kuang_2.png");
    ASSERT_EQ(rows.size(), 5u);
    // The y axis points up, so the lowest row is the one with the smallest y.
    const auto lowest = std::ranges::min(rows, {}, [](const Shown& row) { return row.box.y; });
    for (Node* near : {lowest.node.get(), findPicture("new/ui/ui_up.png")->node.get()}) {
        EXPECT_EQ(sharedPixels(player, hint, near), 0)
            << "pixels shared with the node at y " << near->worldBox().y;
    }
}

TEST(TreatmentRoom, ThePetLivesOnAfterItsRoomHasGone) {
    Player player;
    player.open("DoctorFirScene");
    treat(player, 0, 1);
    bringTool(player, kOintment, Target("ys_tool_hgd.png").locate());
    // Leaves while the ointment is still at work, so that its picture goes along with the pet to
    // the display and must finish and vanish there without the room.
    player.wait(0.75);
    player.tap(kSkipButton);
    player.wait(0.3);
    player.tap("new/ui/ui_up.png");
    player.until("NewDisplayScene");
    EXPECT_TRUE(shows("ys_tool_yg.png"));
    player.wait(6);
    EXPECT_FALSE(shows("ys_tool_yg.png"));
    player.untilShown("body_zy_cat_2.png", 5);
}

TEST(TreatmentRoom, ASleepingToolDoesNothing) {
    Player player;
    player.open("DoctorFirScene");
    const auto bumps = shownStartingWith("ys_tool_hgd.png").size();
    // A tool whose turn has not come is drawn black.
    EXPECT_EQ(onDesk(kOintment).node->color(), colors::black);
    bringTool(player, kOintment, Target("ys_tool_hgd.png").locate());
    player.down(onDesk(kBandAidBox));
    player.wait(1);
    // Neither sleeping tool may act: the ointment heals no bump, and a touch on the box brings out
    // no band-aid.
    EXPECT_EQ(shownStartingWith("ys_tool_hgd.png").size(), bumps);
    EXPECT_FALSE(shows("ys_tool_ckt.png"));
}

// The step counts those to be played before the tool's turn, and the key is the entry in the store
// that records its purchase.
struct Lock {
    std::string room;
    std::string_view tool;
    int step;
    const char* key;
};
void PrintTo(const Lock& lock, std::ostream* out) {
    *out << lock.key;
}

// GoogleTest builds a new fixture for each test, so each starts with its own player. The purse is
// declared after the player and therefore fetched once the player exists.
class LockedTool : public TestWithParam<Lock> {
protected:
    void reachTheLock() {
        player.open(GetParam().room);
        treat(player, 0, GetParam().step);
    }
    void touchTool() { player.tap(onDesk(GetParam().tool)); }

    Player player;
    CoinService* purse = CoinService::instance();
};

TEST_P(LockedTool, SleepsBlackWithItsPadlockUntilItsTurn) {
    player.open(GetParam().room);
    EXPECT_EQ(findPicture(kLockBadge)->node->color(), colors::black);
    treat(player, 0, GetParam().step);
    EXPECT_EQ(findPicture(kLockBadge)->node->color(), colors::white);
}

TEST_P(LockedTool, IsRefusedAt19DiamondsAndBoughtForGoodAt20) {
    reachTheLock();
    // One short of the price of 20, so the purchase must fail and leave the 19 untouched.
    purse->setDiamonds(19);
    touchTool();
    press(player, kDiamondButton);
    EXPECT_TRUE(shows("new/ui/ui_jbuz_9.png"));
    press(player, kClose);
    EXPECT_EQ(purse->getRemainDiamonds(), 19);

    purse->setDiamonds(20);
    player.drag(onDesk(GetParam().tool), {160, 240}); // It stays on the desk.
    // onDesk throws when the tool is not there, so this proves that the locked tool did not follow
    // the finger. The drag has opened the offer instead, and its diamond button is pressed next.
    EXPECT_NO_THROW(onDesk(GetParam().tool));
    press(player, kDiamondButton);
    EXPECT_EQ(purse->getRemainDiamonds(), 0);
    EXPECT_EQ(store().getInt(GetParam().key), 1);
    // Plays just the step of the bought tool, to show that it works and not merely that its badge
    // has gone.
    treat(player, GetParam().step, GetParam().step + 1);
    EXPECT_EQ(ticks(), GetParam().step + 1);

    // A fresh visit, in which only the store can still know about the purchase.
    player.open(GetParam().room);
    EXPECT_FALSE(shows(kLockBadge));
}

TEST_P(LockedTool, IsLentForOneVisitByAVideoThatPaysNothing) {
    reachTheLock();
    const int coins = purse->getRemainCoins();
    touchTool();
    press(player, kVideoButton);
    EXPECT_TRUE(shows("new/ui/ui_tkwz_2.png")) << "no video is ready";
    press(player, kClose);

    player.host().answer("isVideoOnlyReady", true);
    press(player, kVideoButton);
    // A video that ends with 2 lends nothing, so the padlock stays. Only the one played by
    // unlockByVideo opens the tool.
    player.video(2);
    player.wait(1);
    EXPECT_TRUE(shows(kLockBadge));
    unlockByVideo(player);
    EXPECT_FALSE(shows(kLockBadge) || shows(kVideoButton));
    EXPECT_EQ(purse->getRemainCoins(), coins);

    // The loan ended with the visit. A video that finishes now must not be taken for the earlier
    // request: it pays its 50 coins and leaves the padlock on.
    player.open(GetParam().room);
    player.video(1); // One that was not asked for here pays as usual.
    player.wait(1);
    EXPECT_TRUE(shows(kLockBadge));
    EXPECT_EQ(purse->getRemainCoins(), coins + 50);
}
INSTANTIATE_TEST_SUITE_P(TreatmentRoom, LockedTool,
                         Values(Lock{kRooms[0], kSyringe, 4, "zhenguan"},
                                Lock{kRooms[1], kHeartMonitor, 4, "xindiantu"},
                                Lock{kRooms[2], kBrainMonitor, 3, "naodian"}));

TEST(TreatmentRoom, EveryButtonThatClosesAnUnlockPopUpClicksOnce) {
    constexpr std::string_view kOK = "new/ui/ui_ok_1.png";
    Player player;
    player.open(kRooms[0]);
    treat(player, 0, 4);
    CoinService::instance()->setDiamonds(19);
    // Touching the tool opens the offer. Diamonds are short, and OK there leads to the get-diamonds pop-up;
    // with no video ready, the free button opens a warning over the offer.
    const std::pair<bool, std::string_view> kSteps[] = {
        {true, kClose},       {true, kDiamondButton}, {false, kOK},          {false, "new/ui/ui_gb_1.png"},
        {true, kVideoButton}, {false, kClose},        {false, kVideoButton}, {false, kOK},
        {false, kClose}};
    for (const auto& [touchTheTool, button] : kSteps) {
        if (touchTheTool)
            player.tap(onDesk(kSyringe));
        // Empties the record of sounds, so that the count below covers this one press.
        player.takeSounds();
        press(player, button);
        EXPECT_EQ(std::ranges::count(player.takeSounds(), "sound/main_button.mp3"), 1) << button;
    }
    EXPECT_FALSE(shows(kDiamondButton));

    // A video that lends the tool closes the offer with a click, even when the offer has gone already.
    player.host().answer("isVideoOnlyReady", true);
    player.tap(onDesk(kSyringe));
    press(player, kVideoButton);
    // The offer is closed while the video is still running, so the loan arrives with no pop-up
    // left to close.
    press(player, kClose);
    player.takeSounds();
    player.video(1);
    player.wait(1);
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "sound/main_button.mp3"), 1);
    EXPECT_FALSE(shows(kLockBadge));
}

TEST(TreatmentRoom, DuringATreatmentASecondFingerAndTheBookChangeNothing) {
    Player player;
    player.open("DoctorFirScene");
    treat(player, 0, 2);
    const Rect ointmentAtRest = onDesk(kOintment).box;

    // The second finger takes the ointment and keeps it through the whole reading, while the first
    // one works the thermometer and then tries both buttons.
    player.useFinger(1);
    player.down(onDesk(kOintment));
    player.move({60, 200});
    player.useFinger(0);
    aimTool(player, kThermometer);
    player.tap(kSkipButton);
    player.tap(kBook);
    player.useFinger(1);
    player.up();
    player.wait(0.5);
    EXPECT_FALSE(isBookOpen());
    const auto order = shown();
    const auto drawnAt = [&order](std::string_view picture) {
        // Items are listed in the order in which they are drawn, so a later index means nearer to
        // the viewer.
        return std::ranges::find(order, picture, &Shown::picture) - order.begin();
    };
    EXPECT_GT(drawnAt(kBook), drawnAt("map/dbar1.png")) << "the book rises above the title bar";
    EXPECT_NEAR(distance(onDesk(kOintment).box.center(), ointmentAtRest.center()), 0, 0.01);

    player.useFinger(0);
    player.wait(4);
    // The thermometer's step, index 2, was finished by hand above, so the rest begins at 3.
    treat(player, 3, 5);
    EXPECT_EQ(ticks(), 5);
}

TEST(TreatmentRoom, ABandAidLetGoDuringAReadingWaitsThereForTheNextTouch) {
    Player player;
    player.open("DoctorFirScene");
    treat(player, 0, 3);
    const auto wounds = [] { return shownStartingWith("ys_tool_sk.png").size(); };
    const auto before = wounds();
    constexpr Point kLetGo{60, 200};

    player.useFinger(1);
    player.down(onDesk(kBandAidBox));
    player.move(kLetGo);
    player.useFinger(0);
    // Its step is already ticked. The reading is wanted only to keep the pet busy while the
    // band-aid is let go.
    aimTool(player, kThermometer);
    player.useFinger(1);
    player.up();
    player.wait(1);
    EXPECT_NEAR(distance(Target("ys_tool_ckt.png").locate(), kLetGo), 0, 0.5);

    player.wait(5);
    // The finger comes down well away from the band-aid, which follows all the same and covers one
    // wound.
    player.down({160, 300});
    player.move(Target("ys_tool_sk.png").locate());
    player.up();
    player.wait(0.4);
    EXPECT_EQ(wounds(), before - 1);
    coverWounds(player);
    EXPECT_EQ(ticks(), 4);
}

TEST(TreatmentRoom, TwoFumblingFingersCannotJamARoom) {
    Player player;
    store().setInt("zhenguan", 1);
    store().setInt("xindiantu", 1);
    // Seeded by default and hence the same on every run, so a failing round can be repeated.
    std::minstd_rand random;
    // The upper bound is left out: within(0, 2) gives finger 0 or 1, and within(0, 4) == 0 holds
    // about once in four.
    const auto within = [&](int from, int to) { return from + static_cast<int>(random() % (to - from)); };
    for (int round = 0; round < 40; ++round) {
        // Rooms alternate and the pet changes every second round. Round 13 opens the second room
        // with pet 13 / 2 % 4 + 1 = 3, after 13 % 5 = 3 steps.
        player.open(kRooms[round % 2], round / 2 % 4 + 1);
        treat(player, 0, round % 5);
        std::array<bool, 2> held{};
        for (int event = 0; event < 200; ++event) {
            const int finger = within(0, 2);
            player.useFinger(finger);
            // A free finger goes down on the desk at the foot of the screen. A held one lifts
            // about once in four; otherwise it now and then shakes the device, and mostly drags
            // across the pet.
            if (!held[finger] || within(0, 4) == 0) {
                held[finger] ? player.up() : player.down({within(20, 300), within(20, 45)});
                held[finger] = !held[finger];
            } else if (within(0, 8) == 0) {
                player.shake();
            } else {
                player.move({within(70, 230), within(130, 360)}, 0.1);
            }
        }
        // Finger 0 comes last, so it is the one in use for the steps played after this.
        for (const int finger : {1, 0}) {
            player.useFinger(finger);
            if (held[finger])
                player.up();
        }
        player.shake();
        player.wait(6);
        // Whatever the fumbling has finished is ticked, so the play goes on from that count. A
        // tool left stuck would keep the room from reaching five.
        treat(player, static_cast<int>(ticks()));
        ASSERT_EQ(ticks(), 5) << "round " << round;
        leaveByNext(player);
    }
}

TEST(TreatmentRoom, ATickWhileTheBookOpensLeavesItUsable) {
    Player player;
    player.open("DoctorSecScene");
    treat(player, 0, 2);
    player.useFinger(1);
    player.down(onDesk(kStethoscope));
    player.useFinger(0);
    player.tap(kBook);
    // Three steps are too few for the book to open fully, so the tick falls in the middle of its
    // movement.
    player.step(3);
    player.useFinger(1);
    player.up(); // Letting go of the stethoscope ticks its step.
    player.wait(1);
    EXPECT_EQ(ticks(), 3);
    ASSERT_TRUE(isBookOpen());

    player.down(onDesk(kBandAidBox));
    EXPECT_FALSE(shows("ys_tool_ckt.png")) << "the open book blocks the desk";
    player.up();
    press(player, kClose);
    treat(player, 3, 5);
    press(player, kBook);
    EXPECT_TRUE(shows(kClose));
    EXPECT_FALSE(shows("new/ui/ui_up.png") || shows("new/ui/ui_tcwz_1.png")) << "nothing is left to skip";
}

/// Where it lies, it goes under the dog's ear and over the cat's face.
TEST(TreatmentRoom, TheThermometerCountsUpToAFever) {
    Player player;
    for (const int pet : {1, 2}) {
        player.open("DoctorFirScene", pet);
        treat(player, 0, 2);
        aimTool(player, kThermometer);
        player.untilShown("ys_tool_wd.png", 1);
        const std::string word(petWord(petKindOf(pet)));
        const auto drawn = shown();
        const auto order = [&](const std::string& picture) {
            return std::ranges::find(drawn, picture, &Shown::picture) - drawn.begin();
        };
        // A smaller index is drawn earlier and so lies underneath. For pet 2, the dog, the
        // thermometer must come before the ear, and for pet 1 after its counterpart.
        EXPECT_EQ(order("ys_tool_twj.png") < order("body_" + word + "_7.png"), pet == 2) << word;

        std::vector<std::string> readings;
        // The condition also serves as a recorder: each time it is asked, it notes the reading on
        // show, until the step is ticked.
        player.waitFor([&] {
            for (const Shown& digit : shownStartingWith("ys_tool_d.png"))
                readings.emplace_back(digit.node->parent()->shownText());
            return ticks() == 3;
        });
        // The fixed form of two digits, a point and one digit is what lets the readings be
        // compared as text below, since "37.4" then sorts before "38.0" just as the numbers do.
        ASSERT_THAT(readings, AllOf(Not(IsEmpty()), Each(MatchesRegex("[0-9][0-9]\\.[0-9]"))));
        EXPECT_THAT(readings.front(), AllOf(Ge("36.0"), Le("37.0")));
        EXPECT_THAT(readings.back(), AllOf(Ge("38.0"), Le("40.0")));
        player.wait(1.9);
        EXPECT_FALSE(shows("ys_tool_wd.png"));
    }
}

/// Shaken the moment they close on a shard, the tweezers carry it off whole: their jaw stays in them, and
/// does not finish its way to the shard somewhere else. The holder that carries them stays unseen.
TEST(TreatmentRoom, TweezersShakenAtOnceCarryTheShardInTheirJaws) {
    Player player;
    player.open("DoctorFirScene");
    bringTool(player, kTweezers, Target("ys_tool_blc_1.png").locate());
    player.untilShown("tip1.png", 1);
    player.shake();
    for (int look = 0; look < 3; ++look) {
        player.wait(0.15);
        ASSERT_TRUE(shows("ys_tool_blc.png")) << "the shard is on its way";
        EXPECT_FALSE(shows("ys_tool_nz_2.png")) << "only the jaw and its tip show, not their holder";
        // Jaw and tip are two pictures. Their middles must coincide at all three looks, spread
        // over 0.45 s of the flight.
        EXPECT_LT(distance(findPicture("ys_tool_nz_2_2.png")->box.center(),
                           findPicture("ys_tool_nz_2_1.png")->box.center()),
                  0.01)
            << look;
    }
}

TEST(TreatmentRoom, TheSyringeHurtsUntilItIsHomeAndWorksOnce) {
    Player player;
    store().setInt("zhenguan", 1);
    player.open("DoctorFirScene");
    treat(player, 0, 4);
    aimTool(player, kSyringe);
    player.waitFor([] { return ticks() == 5; }, 3);
    // The syringe flies home after the tick. The hurt face must still show 0.9 s later and be gone
    // at 1.1 s.
    player.wait(0.9);
    EXPECT_TRUE(shows("body_bkx_cat_2.png"));
    player.wait(0.2);
    EXPECT_FALSE(shows("body_bkx_cat_2.png"));

    const Point spot = Target("ys_tool_pf_cat.png").locate();
    // The step is done, so a second try must leave the syringe on the desk and light no halo.
    bringTool(player, kSyringe, spot);
    player.wait(0.5);
    EXPECT_FALSE(shows(kHalo));
    EXPECT_NO_THROW(onDesk(kSyringe));
}

TEST(TreatmentRoom, AReadingIsHeardEverySecondAndTheStethoscopeOnlyOnce) {
    Player player;
    player.open("DoctorSecScene");
    treat(player, 0, 2);
    const auto heartbeats = [&] {
        player.takeSounds();
        aimTool(player, kStethoscope);
        player.untilShown("ys_tool_ax.png", 1);
        player.wait(12);
        EXPECT_FALSE(shows("ys_tool_ax.png"));
        return std::ranges::count(player.takeSounds(), "sound/xintiao.mp3");
    };
    EXPECT_THAT(heartbeats(), AllOf(Ge(2), Le(6)));
    // The reading comes up a second time, as the helper waits for its picture again, but no
    // heartbeat is played with it.
    EXPECT_EQ(heartbeats(), 0);
}

TEST(TreatmentRoom, AToolWhoseLimitsCrossIsHeldOnTheirFarEdgesWhereverItIsDragged) {
    Player player;
    player.open("DoctorSecScene");
    treat(player, 0, 2);
    auto* stethoscope = findNode<Stethoscope>();
    // Negative sizes put the far edges before the near ones: 200 - 100 = 100 across and 300 - 100
    // = 200 up. Those edges win, so the tool sits at 100, 200 wherever the finger goes.
    stethoscope->setLimits({200, 300, -100, -100}); // As for a picture too large for its room.
    for (const Point to : {Point{40, 60}, {300, 420}}) {
        player.down(onDesk(kStethoscope));
        player.move(to);
        EXPECT_EQ(stethoscope->position(), Point(100, 200)) << to.x;
        player.up();
        player.wait(0.5);
    }
}

TEST(TreatmentRoom, AMonitorLetGoOffItsTargetTicksNothing) {
    Player player;
    store().setInt("naodian", 1);
    player.open("DoctorThirScene");
    treat(player, 0, 3);
    // Held, the brain monitor is shown its place on the head by the arrow alone.
    player.down(onDesk(kBrainMonitor));
    player.move({40, 120});
    EXPECT_TRUE(shows("ui_jiantou.png"));
    EXPECT_FALSE(shows(kHalo));
    player.up();
    // Long enough for a reading to have run its course, had the monitor wrongly begun one.
    player.wait(6);
    EXPECT_EQ(ticks(), 3);
    EXPECT_FALSE(shows("ui_jiantou.png"));
    EXPECT_NO_THROW(onDesk(kBrainMonitor));
}

} // namespace
