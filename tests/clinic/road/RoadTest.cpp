// From the title to the doors, and from the result display back to the maps.
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/road/Doors.h"
#include "clinic/road/NewAccountLayer.h"
#include "clinic/road/WorkPlaceRooms.h"
#include "engine/core/Clock.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/PictureCache.h"
#include "engine/widget/ScrollView.h"
#include "state/CoinService.h"
#include "state/GameService.h"
#include "state/GameSharedService.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "support/RoadWay.h"
#include "support/RoomWay.h"

#include <fmt/core.h>

#include <ranges>

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr std::string_view kToSettlement = "new/ui/ui_nextbtn.png";
constexpr std::string_view kAccept = "new/ui/ui_next.png";
/// Along the result display's top, in the host methods that they call.
constexpr std::pair<std::string_view, std::string_view> kTopButtons[] = {
    {"new/ui/ui_fxan.png", "shareImage"},
    {"new/ui/ui_btnn_1.png", "showCBMoreGames"},
    {"new/ui/ui_playt.png", "openZibboUrl"},
    {"extensions/adModule/chargeBoost/ui_battery_icon.png", "showChargingBoostAlert"}};

int coins() {
    return CoinService::instance()->getRemainCoins();
}

void markUsed(std::initializer_list<int> tools) {
    for (const int tool : tools)
        GameService::instance()->setOneUsedToolThroteVt(tool, true);
}

/// Neither the window nor a clip cuts it.
bool isWhole(const Shown& shown) {
    return shown.visiblePart.width > shown.box.width - 0.5f &&
           shown.visiblePart.height > shown.box.height - 0.5f;
}

bool isGrey(std::string_view picture) {
    return findPicture(picture).value().node->color() != colors::white;
}

// The map shows the banner; the title hides it again.
TEST(Title, MusicAndTheBannerStayOffAfterAVisitToTheMap) {
    Player player;
    player.wait(3);
    player.tap("new/ui/ui_volume_1.png");
    way::startGame(player);
    player.takeSounds();
    player.host().takeCalls();
    player.tap("new/ui/ui_front_1.png");
    player.until("VQ_GameStart");
    player.wait(3);
    EXPECT_THAT(player.takeSounds(), Not(Contains("sound/game.mp3")));
    std::vector<JavaValue> banners;
    for (const HostCall& call : player.host().takeCalls())
        if (call.method == "showAD")
            banners.push_back(call.arguments.front());
    ASSERT_THAT(banners, Not(IsEmpty()));
    EXPECT_EQ(banners.back(), JavaValue(false));

    player.tap("new/ui/ui_volume_3.png");
    EXPECT_THAT(player.takeSounds(), Contains("sound/game.mp3"));
}

TEST(Title, ButtonsReachTheHost) {
    Player player;
    player.host().answer("didAddToScreen", false);
    player.wait(3);
    if (!shows("ui/ui_btn_1.png"))
        player.tap("ui/ui_jkb_1.png");
    way::press(player, "ui/ui_btn_1.png");
    EXPECT_EQ(player.host().countOf("addToScreen"), 1);
    EXPECT_FALSE(shows("ui/ui_jkb_1.png"));

    player.tap("new/ui/ui_play_1.png");
    EXPECT_EQ(player.host().countOf("openZibboUrl"), 1);
    player.back();
    EXPECT_EQ(player.host().countOf("showExitConfirmDlg"), 1);
    player.tap("new/ui/ui_more.png");
    EXPECT_TRUE(showsText("Loading More Free Apps..."));
}

// The mini-game button draws the eye: within its first cycle it grows by a fifth. Held down, it shows its
// pressed picture at its own size.
TEST(Title, TheMiniGameButtonPulses) {
    constexpr std::string_view kButton = "ui/ui_game_1.png";
    Player player(withPixels());
    float widest = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        player.step();
        if (const auto button = findPicture(kButton))
            widest = std::max(widest, button->box.width);
    }
    EXPECT_NEAR(widest, 1.2f * pictures().sizeOf(kButton).width, 0.5f);

    auto* button = findNode<DailyTaskButton>();
    button->stopAnimation();
    const Rect resting = way::drawnBox(player, button);
    player.down(kButton);
    player.step();
    EXPECT_TRUE(shows("ui/ui_game_2.png"));
    EXPECT_NEAR(way::drawnBox(player, button).width, resting.width, 1);
    player.up();
}

TEST(Opening, SkippingAsItEndsOpensOneMap) {
    Player player;
    player.open("StartAnimationScene");
    player.wait(7.3);
    player.tap("new/ui/ui_skip_1.png");
    player.waitFor([] { return isScene("NewMapScene"); });
    const Weak<Scene> map = director().runningScene();
    player.wait(2);
    EXPECT_EQ(director().runningScene(), map.get());
}

// The caption panel at the top stays away while the pet's story plays under it, and fades in as the story
// ends: 0.4 s before the close button starts to grow.
TEST(PetIntro, TheCaptionPanelComesAsTheStoryEnds) {
    Player player;
    player.open("AnimationIntroductionScene", 1);
    const auto start = director().stepCount();
    std::optional<std::int64_t> panelShown;
    const auto closeGrows = [&] {
        if (!panelShown && shows("new/ui/ui_smjm_dt.png"))
            panelShown = director().stepCount();
        return findPicture("new/ui/ui_smjm_gb.png")->box.width > 1;
    };
    ASSERT_TRUE(player.waitFor(closeGrows, 10));
    ASSERT_TRUE(panelShown);
    EXPECT_GT(*panelShown - start, 60) << "the panel came over the story";
    EXPECT_NEAR((director().stepCount() - *panelShown) * kStepSeconds, 0.4, 0.05);
}

TEST(PetMap, AFreshGameOffersOnlyTheCat) {
    Player player;
    way::startGame(player);
    player.tap("body_dog_1.png");
    player.wait(3);
    EXPECT_TRUE(isScene("NewMapScene"));
    EXPECT_TRUE(isGrey("body_dog_1.png"));
    EXPECT_THAT(player.takeSounds(), Not(Contains("sound/alldown.mp3")));

    way::choosePet(player, PetKind::Cat);
    EXPECT_EQ(store().getInt("CurrentMainLevel"), 1);
    player.wait(4);
    EXPECT_FALSE(isGrey("newmap/workplacemap/work_ui_xz.png"));
    EXPECT_TRUE(isGrey("newmap/workplacemap/work_ui_jzj.png"));
    EXPECT_FALSE(shows(way::kChest));
}

// Both pictures are centred on the window and just cover it, from the shortest window to the tallest. The
// homes show whole above the bottom bar, and the counter and what stands on it show in the hall.
TEST(PetMap, TheMapAndTheHallAreCentredAndShowWhatMatters) {
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        player.open("NewMapScene");
        player.wait(3);
        const Rect window{{}, director().windowSize()};
        const auto coversCentred = [&](std::string_view picture) {
            const Rect box = findPicture(picture)->box;
            EXPECT_NEAR(box.center().x, window.center().x, 0.5) << picture << frame.height;
            EXPECT_NEAR(box.center().y, window.center().y, 0.5) << picture << frame.height;
            EXPECT_GT(box.width, window.width - 0.5) << picture << frame.height;
            EXPECT_GT(box.height, window.height - 0.5) << picture << frame.height;
        };

        coversCentred("newmap/map/map_bg.jpg");
        const float barTop = findPicture("newmap/map/map_an_4.png")->box.top();
        for (const Shown& home : shownStartingWith("newmap/map/map_txk.png")) {
            EXPECT_GT(home.box.y, barTop) << frame.height;
            EXPECT_TRUE(isWhole(home)) << frame.height;
        }
        EXPECT_EQ(shownStartingWith("newmap/map/map_txk.png").size(), 4u);

        player.open("VQ_HallScene", 2);
        player.wait(2.5);
        coversCentred("new/ui/ui_dt_bg.jpg");
        const Rect counter = findPicture("new/ui/ui_dt_zm.jpg")->box;
        EXPECT_GE(counter.y, window.y) << frame.height;
        EXPECT_TRUE(isWhole(*findPicture("new/ui/ui_dt_dz.png"))) << frame.height;
    }
}

TEST(Road, EachRoomOfTheMapLeadsToItsOwnTipAndDoor) {
    struct Expected {
        int door, picture, caption;
    };
    constexpr Expected kRooms[] = {{2, 2, 2}, {3, 4, 4}, {4, 3, 5}, {7, 1, 1},
                                   {5, 5, 3}, {6, 6, 6}, {8, 7, 7}};
    Player player;
    store().setInt("MaxUnlockSubLevel3", 12);
    player.open("WorkPlaceMapScene", 3);

    for (int room = 0; room < kRoomCount; ++room) {
        const auto [door, picture, caption] = kRooms[room];
        int entered = 0;
        doors::connect(static_cast<Door>(door), [&entered]() -> Scene* {
            ++entered;
            return nullptr;
        });
        GameSharedService::getGameInstance()->spaSecStep = 2;
        GameService::instance()->setWillShowMoPub(false);

        way::goToDoor(player, room);
        EXPECT_TRUE(shows(fmt::format("new/ui/ui_smjm_wzbj_{}.png", picture)));
        EXPECT_TRUE(shows(fmt::format("new/ui/ui_smjm_wzz_{}.png", caption)));
        EXPECT_EQ(store().getInt("SubLevelofMainLevel3"), 2 * room);
        EXPECT_EQ(GameSharedService::getGameInstance()->spaSecStep, 1);

        player.tap(way::kContinueButton);
        player.tap(way::kContinueButton);
        player.wait(2);
        EXPECT_EQ(entered, 1) << "door " << door;
        EXPECT_EQ(GameService::instance()->getWillShowMoPub(), door == 3);
        player.tap("new/ui/ui_smjm_gb.png");
    }
}

TEST(Hall, TheWalkInTakesItsTimeWhateverIsTapped) {
    Player player;
    player.open("VQ_HallScene", 2);
    const auto start = director().stepCount();
    const auto seconds = [&] { return (director().stepCount() - start) * kStepSeconds; };
    constexpr std::string_view kPetOnTheCounter = "road/puppet/dog_body.png";
    player.wait(2.5);
    EXPECT_TRUE(shows(kPetOnTheCounter));
    player.back();
    for (const Point control : {Point{22, 450}, {298, 450}, {36, 48}, {284, 48}, {160, 26}})
        player.tap(control);
    player.wait(5.6 - seconds());
    EXPECT_FALSE(shows(kPetOnTheCounter)) << "the doctor has taken the pet through the door";
    player.waitFor([] { return !isScene("VQ_HallScene"); });
    EXPECT_EQ(sceneName(), "SelectLevelTipLayer");
    EXPECT_NEAR(seconds(), 7.3, 0.1);
}

TEST(Settlement, PaysForTheUsedToolsAndAdvancesOnce) {
    Player player;
    markUsed({0, 1, 4});
    player.open("NewDisplayScene", 4);
    way::press(player, kToSettlement);
    way::press(player, "new/ui/ui_gb_3.png");
    EXPECT_EQ(coins(), 0);

    way::press(player, kToSettlement);
    player.wait(2);
    EXPECT_TRUE(showsText("80") && showsText("120"));
    const Point accept = Target(kAccept).locate();
    for (int tap = 0; tap < 5; ++tap)
        player.tap(accept);
    player.until("WorkPlaceMapScene");
    EXPECT_EQ(coins(), 80);
    EXPECT_EQ(store().getInt("MaxUnlockSubLevel1"), 5);
}

TEST(Settlement, OpensBesideTheDisplaysButtonsWithItsRowsAndFiguresInPlace) {
    Player player;
    markUsed({0, 1, 4});
    player.open("NewDisplayScene", 4);
    way::press(player, kToSettlement);
    player.wait(2);
    constexpr std::string_view kDisplayButtons[] = {kToSettlement, "new/ui/ui_fxan.png",
                                                    "new/ui/ui_btnn_1.png", "new/ui/ui_playt.png",
                                                    "ui/ui_game_1.png"};
    for (const std::string_view button : kDisplayButtons)
        EXPECT_TRUE(shows(button)) << button;

    // Two columns of rows from the frame's top left; the figures at fractions of the bar's width.
    const Rect frame = findPicture("new/ui/ui_js_kuang_1.png")->box;
    const auto rows = shownStartingWith("new/ui/ui_js_kuang_2.png");
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Rect row = rows[i].box;
        EXPECT_NEAR(row.center().x, frame.x + row.width * (0.69 + i % 2 * 1.06), 0.01) << i;
        EXPECT_NEAR(row.center().y, frame.y + frame.height * 0.95 - row.height * (0.9 + i / 2 * 1.1), 0.01)
            << i;
    }
    const Rect bar = findPicture("new/ui/ui_jdtd_1.png")->box;
    const auto onScreen = shown();
    for (const auto& [text, across] : {std::pair{"80", 0.48}, {"/", 0.6}, {"120", 0.71}}) {
        const auto figure = std::ranges::find(onScreen, std::string(text), &Shown::text);
        ASSERT_NE(figure, onScreen.end()) << text;
        EXPECT_NEAR(figure->box.center().x, bar.x + bar.width * across, 0.01) << text;
    }
}

/// The top buttons stand above the settlement and its dim, and take no touch while it is open; without it,
/// each makes its call.
TEST(Settlement, OpensUnderTheTopButtonsAndHoldsTheirTouches) {
    Player player(withPixels());
    player.open("NewDisplayScene", 4);
    player.wait(8); // For the confetti to fall, and the battery's own alert to have opened.
    const auto colourOf = [&](std::string_view picture) {
        return player.colorAt(findPicture(picture)->box.center());
    };
    std::vector<Color> undimmed;
    for (const auto& [button, method] : kTopButtons | std::views::take(3)) // The battery turns.
        undimmed.push_back(colourOf(button));
    const Color display = colourOf(kToSettlement);

    player.host().takeCalls();
    for (const auto& [button, method] : kTopButtons) {
        player.tap(button);
        EXPECT_EQ(player.host().countOf(method), 1) << button;
    }

    way::press(player, kToSettlement);
    player.wait(2);
    for (int i = 0; i < std::ssize(undimmed); ++i)
        EXPECT_EQ(colourOf(kTopButtons[i].first), undimmed[i]) << kTopButtons[i].first;
    EXPECT_LT(colourOf(kToSettlement).g, display.g) << "the display lies under the dim";

    player.host().takeCalls();
    for (const auto& [button, method] : kTopButtons) {
        player.tap(button);
        EXPECT_EQ(player.host().countOf(method), 0) << button;
    }
    EXPECT_TRUE(shows("new/ui/ui_js_kuang_1.png"));
}

/// On the shortest screen nothing of the settlement shows under a top button, even with the battery at the
/// height of its pulse and turned to its widest. Only the mini-game button at the window's edge lies under
/// it.
TEST(Settlement, ClearsTheTopButtonsOnTheShortestScreen) {
    Player player(withPixels());
    markUsed({0, 1, 4});
    player.open("NewDisplayScene", 4);
    way::press(player, kToSettlement);
    player.wait(3);
    Node* settlement = findNode<NewAccountLayer>();
    ASSERT_NE(settlement, nullptr);
    Node* battery = findPicture(kTopButtons[3].first)->node.get();
    battery->stopAllActions();
    battery->setScale(1);
    battery->setRotation(45);

    const int width = static_cast<int>(kFrameSizes[0].width);
    for (const auto& [button, method] : kTopButtons) {
        Node* node = findPicture(button)->node.get();
        node->setVisible(false);
        const auto bySettlement = way::pixelsOf(player, settlement);
        node->setVisible(true);
        const auto byButton = way::pixelsOf(player, node);
        // Where both draw, in pixels from the top left.
        int left = width, right = -1, top = std::ssize(byButton), bottom = -1;
        for (int i = 0; i < std::ssize(byButton); ++i) {
            if (bySettlement[i] && byButton[i]) {
                left = std::min(left, i % width), right = std::max(right, i % width);
                top = std::min(top, i / width), bottom = std::max(bottom, i / width);
            }
        }
        EXPECT_LT(right, 0) << button << " shares " << (right - left + 1) / 2.0 << " x "
                            << (bottom - top + 1) / 2.0 << " points with it, " << top / 2.0
                            << " below the window's top";
    }
}

TEST(Settlement, RetryNeitherPaysNorAdvances) {
    Player player;
    markUsed({0});
    player.open("NewDisplayScene", 5);
    way::press(player, kToSettlement);
    player.wait(2);
    player.tap("new/ui/ui_retry.png");
    player.until("VQ_HallScene");
    player.untilShown("new/ui/ui_smjm_wzbj_5.png");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(store().getInt("MaxUnlockSubLevel1"), 8);
}

TEST(Settlement, TheLastRoomUnlocksTheNextPetWithOneCelebration) {
    Player player;
    markUsed({0, 1, 2, 3, 4});
    player.open("NewDisplayScene", 8);
    EXPECT_EQ(way::settle(player), 80);
    player.until("NewMapScene");
    player.takeSounds();
    EXPECT_TRUE(isGrey("body_dog_1.png"));
    player.untilShown("particles/done4.plist", 3);
    EXPECT_FALSE(isGrey("body_dog_1.png"));
    EXPECT_TRUE(isGrey("body_lion_1.png"));
    EXPECT_THAT(player.takeSounds(), Contains("sound/alldown.mp3"));

    way::choosePet(player, PetKind::Dog);
    player.tap("new/ui/ui_front_1.png");
    player.until("NewMapScene");
    EXPECT_FALSE(isGrey("body_dog_1.png"));
}

TEST(ResultDisplay, SharesThePetWithoutTheButtons) {
    Player player(withPixels());
    player.open("NewDisplayScene", 4);
    player.wait(8); // For the confetti to fall.
    const Image screen = player.image();
    player.tap("new/ui/ui_fxan.png");
    EXPECT_EQ(player.host().countOf("shareImage"), 1);

    const auto shared = decodeImage(saveFolder().read("screen.png").value()).value();
    const auto isSameAt = [&](int x, int y) {
        return shared.at(2 * x, 960 - 2 * y) == screen.at(2 * x, 960 - 2 * y);
    };
    EXPECT_TRUE(isSameAt(160, 200)) << "the pet's belly";
    EXPECT_TRUE(isSameAt(10, 200)) << "the wall";
    EXPECT_FALSE(isSameAt(160, 48)) << "the next button";
}

} // namespace

// Only the sign of an open place takes a touch. A grey chest or sign, and a house around its sign, make no
// sound and lead nowhere.
TEST(WorkPlaceMap, OnlyTheSignsOfOpenPlacesTakeATouch) {
    Player player;
    player.open("WorkPlaceMapScene", 1);
    player.wait(2);
    player.takeSounds();
    const auto stops = shownStartingWith("newmap/workplacemap/work_ui_lw.png");
    const auto lowestStop = std::ranges::min(stops, {}, [](const Shown& stop) { return stop.box.y; });
    const Rect house = findPicture("newmap/workplacemap/work_room_xz.png")->box;
    for (const Point untouchable :
         {lowestStop.box.center(), findPicture("newmap/workplacemap/work_ui_jzj.png")->box.center(),
          Point{house.center().x, house.y + 12}}) {
        player.tap(untouchable);
        player.wait(1);
        EXPECT_TRUE(isScene("WorkPlaceMapScene")) << untouchable.y;
        EXPECT_THAT(player.takeSounds(), IsEmpty()) << untouchable.y;
    }
    player.tap("newmap/workplacemap/work_ui_xz.png");
    player.wait(1);
    EXPECT_TRUE(isScene("VQ_HallScene"));
}

// Nothing lies over the map between the title bar's counters, so a sign half under the bar takes a touch on
// the half that shows.
TEST(WorkPlaceMap, ASignHalfUnderTheTitleBarTakesATouch) {
    Player player;
    store().setInt("MaxUnlockSubLevel2", 12);
    player.open("WorkPlaceMapScene", 2);
    player.wait(2);
    constexpr std::string_view kSign = "newmap/workplacemap/work_ui_hz.png";
    const float barBottom = findPicture("new/ui/ui_front_1.png")->box.y;
    auto* map = findNode<ScrollView>();
    map->scrollTo(map->offset() + barBottom - findPicture(kSign)->box.center().y);
    player.wait(0.1);
    const Rect sign = findPicture(kSign)->box;
    ASSERT_GT(sign.top(), barBottom);
    const Point touch{sign.center().x, barBottom - 4};
    const auto shownHere = shown();
    const auto topmost =
        std::ranges::find_if(shownHere.rbegin(), shownHere.rend(),
                             [touch](const Shown& piece) { return piece.box.contains(touch); });
    ASSERT_NE(topmost, shownHere.rend());
    EXPECT_EQ(topmost->picture, kSign) << "drawn over the sign";
    player.tap(touch);
    player.until("VQ_HallScene", 1);
    EXPECT_EQ(store().getInt("CurrentHallLevel"), 7);
}

// The first look at a work place scrolls from its top down to the newest room, unless that room lies near
// enough to the top to show from there: from room 5 on, the map stays at its top.
TEST(WorkPlaceMap, TheFirstLookShowsTheNewestRoom) {
    struct Case {
        int frontier;
        std::string_view sign;
        bool showsTheTop;
    };
    constexpr Case kCases[] = {{0, "newmap/workplacemap/work_ui_xz.png", false},
                               {9, "newmap/workplacemap/work_ui_xg.png", false},
                               {10, "newmap/workplacemap/work_ui_zsz.png", true},
                               {12, "newmap/workplacemap/work_ui_hz.png", true}};
    Player player;
    for (const auto& [frontier, sign, showsTheTop] : kCases) {
        store().setInt("MaxUnlockSubLevel2", frontier);
        player.open("WorkPlaceMapScene", 2);
        player.wait(3);
        const auto newest = findPicture(sign);
        ASSERT_TRUE(newest.has_value()) << frontier;
        EXPECT_TRUE(isWhole(*newest)) << frontier;
        const auto tiles = shownStartingWith("newmap/workplacemap/work_db.jpg");
        const float mapTop =
            std::ranges::max(tiles, {}, [](const Shown& tile) { return tile.box.y; }).box.top();
        EXPECT_EQ(std::abs(mapTop - findNode<ScrollView>()->worldBox().top()) < 0.5f, showsTheTop)
            << frontier;
    }
}

// A hand taps at the one place to touch next, the newest room or the stop before it, and rides along with it.
// A pet whose work place is finished has nothing left to point at.
TEST(WorkPlaceMap, AHandPointsAtTheNextPlaceUntilTheLastRoomIsPlayed) {
    struct Case {
        int pet, frontier;
        std::string_view place; ///< Empty for none.
    };
    constexpr Case kCases[] = {{2, 0, "newmap/workplacemap/work_ui_xz.png"},
                               {2, 4, "newmap/workplacemap/work_ui_gm.png"},
                               {2, 3, "newmap/workplacemap/work_ui_lw.png"},
                               {2, 12, "newmap/workplacemap/work_ui_hz.png"},
                               {1, 12, ""}};
    Player player;
    store().setInt("MaxUnlockMainLevel", 2);
    for (const auto& [pet, frontier, place] : kCases) {
        store().setInt(fmt::format("MaxUnlockSubLevel{}", pet), frontier);
        player.open("WorkPlaceMapScene", pet);
        player.wait(4);
        const auto hand = findPicture("new/ui/ui_finger.png");
        ASSERT_EQ(hand.has_value(), !place.empty()) << frontier;
        if (!hand)
            continue;
        // Of the places with that picture, the open one: a passed stop is hidden, a later one grey.
        const Node* marked = hand->node->parent();
        EXPECT_EQ(marked->color(), colors::white);
        EXPECT_TRUE(std::ranges::any_of(shownStartingWith(place), [&](const Shown& sign) {
            return marked->worldBox().contains(sign.box.center());
        })) << frontier;
        EXPECT_EQ(marked->tag(), frontier / 2);
        // Beside a stop, between two houses, the hand lies level with it and points across; under a room it
        // hangs below and points up.
        const float below = marked->worldBox().center().y - hand->box.center().y;
        if (frontier % 2 == 1) {
            EXPECT_LT(std::abs(below), 8) << frontier;
        } else {
            EXPECT_GT(below, 20) << frontier;
        }
    }
}
