// The pages around the games, and the games, played by touches.
#include "bridge/ZQAD.h"
#include "engine/scene/PictureCache.h"
#include "engine/scene/RenderTexture.h"
#include "minigames/frame/CSV.h"
#include "minigames/frame/MiniGameCommomBgLayer.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameLayer.h"
#include "minigames/frame/MiniGameReminder.h"
#include "minigames/frame/MiniGameService.h"
#include "minigames/frame/Offers.h"
#include "minigames/whack/MiniGameWhackItem.h"
#include "support/Drawn.h"
#include "support/MiniGameWays.h"
#include "support/Play.h"

#include <fmt/core.h>
#include <numeric>
#include <set>

using namespace engine;

namespace {

constexpr auto ui = MiniGameUtil::getUICommonPath;

int diamonds() {
    return store().getInt("PROJECT_GAME_DIAMOND");
}
int score() {
    return findNode<MiniGameLayer>()->score();
}
MiniGameService& service() {
    return *MiniGameService::getInstance();
}
/// The first sprite under `root` that has this picture, shown or not.
const Node* findSprite(const Node* root, std::string_view picture) {
    if (root->shownPicture() == picture)
        return root;
    for (const Node* child : root->children())
        if (const Node* found = findSprite(child, picture))
            return found;
    return nullptr;
}

class MiniGames : public testing::Test {
protected:
    void choose(int id) {
        const std::string icon = ui(fmt::format("game{}.png", id));
        for (int i = 0; i < 9 && findPicture(icon).value_or(Shown{}).visiblePart.height < 100; ++i) {
            player.drag({160, 100}, {160, 200}, 1);
            player.wait(1);
        }
        player.tap(icon);
        player.until("MiniGameReminder");
    }

    void start(std::string_view game) {
        player.open(game);
        player.waitFor(way::isPlaying);
    }

    void playForTarget(int id, int target) {
        player.launch();
        service().propInfo = MiniGamePropInfo::create();
        service().propInfo->setCallbackEvent([this](MiniGamePropInfo*, bool reached) {
            outcomes.push_back(reached);
            service().propInfo = nullptr;
        });
        service().setTargetScore(target);
        director().pushScene(MiniGameReminder::scene(id));
        player.step();
    }

    /// Whether the host was last told to show the banner.
    bool showsBanner() {
        for (const HostCall& call : player.host().takeCalls())
            if (call.method == "showAD")
                banner = std::get<bool>(call.arguments.front());
        return banner;
    }

    Player player;
    std::vector<bool> outcomes;
    bool banner = false;
};

class EachMiniGame : public MiniGames, public testing::WithParamInterface<int> {};
class EachStop : public MiniGames, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(EachMiniGame, IsPlayedFromTheSelectionPageToItsPayout) {
    player.open("MiniGameMainPage");
    player.step();
    choose(GetParam());
    EXPECT_FALSE(showsBanner());
    player.tap(ui("start.png"));
    player.untilShown(ui("pause1.png"));
    EXPECT_TRUE(showsBanner()) << "the banner comes with the game";
    const bool timed = !std::set{gameId::kCardMemory, gameId::kJump, gameId::kBreakOut}.contains(GetParam());
    EXPECT_EQ(shows(ui("clock.png")), timed) << "only a game against the clock shows one";
    const int scored = way::playMiniGame(player, {.reaction = 0.4, .errorRate = 0.1});
    EXPECT_FALSE(showsBanner()) << "the result hides it";
    // Quit is drawn at 0.7 of its size, shrunk with its menu towards the middle of the screen from below the
    // panel onto it.
    const Rect panel = findPicture(ui("gfbar.png"))->box, quit = findPicture(ui("quit1.png"))->box;
    const Point middle = kMiniGameSizeDevice.at(0.5, 0.5);
    EXPECT_NEAR(
        distance(quit.center(), panel.origin() + middle + (panel.size().at(0.5, -0.1) - middle) * 0.7f), 0,
        0.01);
    EXPECT_FLOAT_EQ(quit.width, pictures().sizeOf(ui("quit1.png")).width * 0.7f);
    const auto record = MiniGameData::getInstance()->getMiniGameByID(GetParam());
    way::leaveResult(player);

    player.until("MiniGameMainPage");
    EXPECT_FALSE(showsBanner());
    EXPECT_GT(diamonds(), 0);
    EXPECT_EQ(diamonds(), record.moneyFor(scored));
    EXPECT_EQ(record.bestScore().get(), scored);
    EXPECT_EQ(record.playCount().get(), 1);
    player.wait(0.7);
    EXPECT_TRUE(shows(ui("gem1.png")) && showsText("0"));
    player.wait(1.5);
    EXPECT_TRUE(!shows(ui("gem1.png")) && showsText(std::to_string(diamonds())));
}

INSTANTIATE_TEST_SUITE_P(Games, EachMiniGame, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 11));

TEST_P(EachStop, IsWonByAYoungChildInMostTries) {
    constexpr int kTries = 7;
    player.launch();
    const int id = service().getMiniGameIdByLevel(GetParam());
    ASSERT_NE(id, gameId::kCardMemory);
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        playForTarget(id, service().getMiniGameTargetByLevel(GetParam()));
        way::playMiniGame(player, {.random = std::minstd_rand(attempt * 7919)});
        way::leaveResult(player);
    }
    EXPECT_GT(std::ranges::count(outcomes, true), kTries / 2);
}

INSTANTIATE_TEST_SUITE_P(Stops, EachStop, testing::Range(1, 13));

TEST(OddPictures, DifferVisiblyFromBothOthersOfTheirSet) {
    Player player(withPixels());
    player.launch();
    const auto pixelsOf = [](int number) {
        auto* picture = Sprite::create(MiniGameUtil::getFindDiffPath(fmt::format("a{}.png", number)));
        picture->setAnchor(anchor::bottomLeft);
        auto* texture = RenderTexture::create(picture->size());
        texture->paint({picture});
        return texture->image().pixels;
    };
    for (int odd = 3; odd <= 24; odd += 3) {
        for (const int common : {odd - 2, odd - 1}) {
            const auto a = pixelsOf(odd), b = pixelsOf(common);
            const int different =
                std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
            EXPECT_GT(different, std::ssize(a) / 25) << common;
        }
    }
}

TEST_F(MiniGames, AGridTooShortToScrollCanBeTappedAndStartActsOnce) {
    player.launch();
    MiniGameData::getInstance()->initGame(MiniGame::CSV("").parse("order,gameId,visible\n1,11,1\n"), {});
    service().setTargetScore(5);
    player.open("MiniGameMainPage");
    player.step();
    choose(gameId::kJumpLadder);
    EXPECT_EQ(service().getTargetScore(), 0) << "the game has no target of its own";

    player.takeSounds();
    player.tap(ui("start.png"));
    player.tap(ui("start.png"));
    player.until("MiniGameJumpLadderScene");
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "sound/MiniGames/Common/button.wav"), 1);
}

TEST_F(MiniGames, ADragOrATouchOnTheBarChoosesNoGame) {
    player.open("MiniGameMainPage");
    player.step();
    player.drag({80, 350}, {86.5, 350});
    player.drag({80, 200}, {80, 300}, 1);
    player.wait(1);
    player.tap({80, 450});
    player.wait(1);
    EXPECT_TRUE(isScene("MiniGameMainPage"));
}

TEST_F(MiniGames, PauseHoldsTheClockAndRestartsOrQuitsOnce) {
    start("MiniGameFindDiffScene");
    player.wait(4.5);
    player.tap(ui("pause1.png"));
    player.wait(60);
    // In the top bar the title plate stands nine tenths of its height up, with the title at its middle.
    const Rect bar = findPicture(ui("gamebar1.png"))->box, plate = findPicture(ui("dbar.png"))->box;
    EXPECT_NEAR(plate.center().y - bar.y, 0.9f * plate.height, 0.5f);
    EXPECT_EQ(findPicture(ui("pause.png"))->box.center(), plate.center());
    player.tap(ui("x1.png"));
    player.tap(ui("quit1.png"));
    player.until("MiniGameFindDiffScene");
    EXPECT_TRUE(showsText("25"));

    const int scenes = director().sceneCount();
    player.tap(ui("pause1.png"));
    player.tap(ui("re1.png"));
    EXPECT_TRUE(showsText("30"));
    EXPECT_EQ(director().sceneCount(), scenes);

    player.wait(4.5);
    player.tap(ui("pause1.png"));
    player.tap(ui("quit1.png"));
    player.until("MiniGameMainPage");
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(MiniGames, TheClockTicksFromTenAndTheGameOverPanelGrowsUnderTheBannerAndTheResultIgnoresEarlyTaps) {
    start("MiniGameSortingScene");
    player.waitFor([] { return shows(ui("newpannel.png")); }, 31);
    EXPECT_LT(findPicture(ui("newpannel.png"))->box.width, 10) << "the panel grows from nothing";
    EXPECT_TRUE(showsBanner()) << "the banner stays over the panel";
    player.wait(1);
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "sound/MiniGames/Common/counter.mp3"), 11);
    player.tap(ui("ok1.png"));
    player.wait(0.35);
    player.tap(ui("quit1.png"));
    EXPECT_TRUE(isScene("MiniGameSortingScene"));
}

TEST_F(MiniGames, TheDisplayKeepsItsFlagsUnderTheBannerAndItsLevelMedalOnTheClockHidden) {
    start("MiniGameSortingScene");
    const Node* display = findNode<MiniGameCommomBgLayer>();
    const Node* flags = findSprite(display, ui("ui_add.png"));
    const Node* medal = findSprite(display, ui("levelwz.png"));
    const Node* clock = findSprite(display, ui("clock.png"));
    ASSERT_TRUE(flags && medal && clock);
    EXPECT_FALSE(flags->isVisible() || medal->isVisible());
    EXPECT_FLOAT_EQ(flags->boundingBox().top(), MiniGame::kHeight - ZQAD::getAdHeight());
    EXPECT_FLOAT_EQ(flags->boundingBox().width, MiniGame::kWidth);
    EXPECT_EQ(medal->position(), clock->position());
    EXPECT_EQ(medal->parent(), clock->parent());
}

TEST_F(MiniGames, ATargetCanBeMissedAndThenReachedAndPaysNothing) {
    playForTarget(gameId::kFindDiff, 6);
    EXPECT_EQ(way::playMiniGame(player, {.errorRate = 1}), 0);
    EXPECT_TRUE(shows(ui("failed.png")));
    player.tap(ui("re1.png"));
    EXPECT_EQ(way::playMiniGame(player), 6);
    way::leaveResult(player);
    EXPECT_THAT(outcomes, testing::ElementsAre(true));
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(MiniGames, AnIdWithoutAGameReturnsToTheOpener) {
    playForTarget(gameId::kFindDiff, 6);
    service().setGlobleGameId(9);
    player.tap(ui("start.png"));
    player.wait(1);
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_FALSE(service().propInfo);
}

namespace {

/// 1 when the front toy goes into a box on the right, else -1.
float sideOfFront() {
    const auto toys = shownStartingWith("MiniGames/Sorting/d");
    const auto front =
        std::ranges::find_if(toys, [](const Shown& toy) { return std::abs(toy.box.center().x - 160) < 1; });
    const auto box = std::ranges::find(toys, front->picture, &Shown::picture); // The boxes are drawn first.
    return box->box.x > 160 ? 1 : -1;
}

/// Swipes the front toy the wrong way and then the right way, each with a touch of its own. Once the swipe is
/// answered, each touch holds on and moves on to the right and then to the left, which must sort nothing; it
/// lifts only once a second sort would have counted.
void swipeBothWays(Player& player, float x) {
    const float side = sideOfFront();
    for (const float way : {-side, side}) {
        player.down({x, 300});
        player.move({x + way * 40, 300});
        player.wait(0.5);
        for (const float further : {60, -60}) {
            player.move({x + further, 300});
            player.wait(0.5);
        }
        player.up();
    }
}

} // namespace

TEST(Sorting, ASwipeCountsOnlyLeftOfItsBoundOnEveryWindowAndOnlyOnceATouch) {
    // The bound is 0.4 of the design height, 192 points. Taken from a taller window's height, it would lie
    // further right and let a swipe at 192 count.
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        player.open("MiniGameSortingScene");
        player.waitFor(way::isPlaying);
        swipeBothWays(player, 192);
        EXPECT_EQ(score(), 0) << frame.height;
        swipeBothWays(player, 190);
        EXPECT_EQ(score(), 1) << frame.height;
    }
}

TEST_F(MiniGames, WhileTheFingerThatSwipedIsDownASecondFingerSortsNothing) {
    start("MiniGameSortingScene");
    player.down({100, 300});
    player.move({140, 300});
    player.wait(0.5); // The answer to the swipe is over.
    const int answered = score();

    // The end of another finger's touch does not free the game: after one, the next touches of that finger,
    // either way, still sort nothing.
    player.useFinger(1);
    player.tap({100, 300});
    swipeBothWays(player, 100);
    EXPECT_EQ(score(), answered);

    player.useFinger(0);
    player.up();
    player.useFinger(1);
    swipeBothWays(player, 100);
    EXPECT_EQ(score(), answered + 1);
}

/// A touch that begins while a swipe is answered, or while the finger that swiped is down, sorts nothing even
/// when it goes on once the game is free: a touch again at once after a swipe is dropped.
TEST_F(MiniGames, ATouchThatBeganWhileTheGameWasBusyOrLockedNeverSorts) {
    start("MiniGameSortingScene");
    const auto swipeTheRightWay = [this] { player.move({100 + 40 * sideOfFront(), 300}, 0.1); };

    player.down({100, 300});
    swipeTheRightWay();
    player.up();
    player.down({100, 300}); // While the toy is on its way.
    player.wait(0.5);
    const int sorted = score();
    swipeTheRightWay();
    player.wait(0.5);
    player.up();
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(score(), 1);

    player.down({100, 300});
    swipeTheRightWay();
    player.wait(0.5);
    player.useFinger(1);
    player.down({100, 300}); // While the first finger is down.
    player.useFinger(0);
    player.up();
    player.useFinger(1);
    swipeTheRightWay();
    player.wait(0.5);
    EXPECT_EQ(score(), 2);
}

class SortingFront : public testing::TestWithParam<int> {};

/// The frame of the front place shows round the front toy, and the two open boxes at four fifths of their
/// picture, on the shortest and the tallest window.
TEST_P(SortingFront, ShowsAtItsPlace) {
    Player player(withPixels(kFrameSizes[GetParam()]));
    player.open("MiniGameSortingScene");
    player.waitFor(way::isPlaying);
    Node* front = findPicture(MiniGameUtil::getSortingPath("kuang.png"))->node.get();
    EXPECT_NEAR(
        distance(front->worldBox().center(), front->parent()->toWorld(kMiniGameSizeDevice.at(0.5, 0.2))), 0,
        0.01);
    EXPECT_TRUE(way::showsAtItsPlace(player, front, 2, 12));

    const auto boxes = shownStartingWith(MiniGameUtil::getSortingPath("xiangzi.png"));
    EXPECT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        const Node* layer = box.node->parent();
        const float unscaled = distance(layer->toWorld({box.node->width(), 0}), layer->toWorld({}));
        EXPECT_NEAR(box.node->worldBox().width / unscaled, 0.8, 0.01);
    }
}
INSTANTIATE_TEST_SUITE_P(MiniGames, SortingFront, testing::Values(0, 2));

TEST_F(MiniGames, AMismatchCostsAPointAndAThirdCardWaits) {
    start("MiniGameCardMemoryLayer");
    const auto cards = shownStartingWith("MiniGames/CardMemory/");
    for (const int card : {0, 1, 2})
        player.tap(cards[card]);
    player.wait(0.7);
    const auto turned = shownStartingWith("MiniGames/CardMemory/");
    ASSERT_NE(turned[0].picture, turned[1].picture);
    EXPECT_EQ(turned[2].picture, cards[2].picture);
    player.wait(1.2);
    EXPECT_EQ(score(), 59);
}

TEST_F(MiniGames, AnArmouredCoinTakesTwoTaps) {
    start("MiniGameWhackBooLayer");
    const std::string armoured = MiniGameUtil::getWhackBooPath("coins2.png");
    player.untilShown(armoured);
    player.wait(0.4);
    const Target coin(*findPicture(armoured));
    player.tap(coin);
    EXPECT_EQ(score(), 0);
    player.tap(coin);
    player.tap(coin);
    EXPECT_EQ(score(), 100);
}

// What a clock or a bomb does to the time floats up from it: the clock, the sign, the seconds and an s.
TEST_F(MiniGames, AClockOrABombShowsTheSecondsThatItGivesOrTakes) {
    constexpr auto path = MiniGameUtil::getWhackBooPath;
    for (const auto& [kind, sign] :
         {std::pair{whack::Kind::Clock, "jia.png"}, {whack::Kind::Bomb, "jian.png"}}) {
        start("MiniGameWhackBooLayer");
        auto* item = findNode<MiniGameWhackItem>();
        ASSERT_TRUE(player.waitFor([&] { return !item->isBusy(); }));
        item->goOut(kind, 16);
        player.wait(0.35);
        player.tap(item->worldBox().center());
        player.wait(0.2);
        std::vector<std::string> note;
        for (const auto& picture : shown())
            if (picture.picture == ui("clock.png") || picture.picture.starts_with(path("")))
                note.push_back(picture.picture);
        EXPECT_THAT(note, testing::IsSupersetOf({ui("clock.png"), path(sign), path("5.png"), path("s.png")}))
            << sign;
    }
}

TEST_F(MiniGames, TheOnlyBoxWinsThePrizeIfThereIsOne) {
    for (const bool hasPrize : {false, true}) {
        player.open("MiniGameBoxScene", 1);
        if (!hasPrize)
            service().propInfo = nullptr;
        player.wait(0.5);
        EXPECT_FALSE(shows(ui("done1.png")));
        player.tap(ui("xz1.png"));
        player.wait(1.5);
        EXPECT_TRUE(shows(ui("congrat.png")));
        // Done comes in with the outcome and takes no tap until it has faded in.
        const int scenes = director().sceneCount();
        player.tap(ui("done1.png"));
        EXPECT_EQ(director().sceneCount(), scenes);
        player.wait(1.6);
        EXPECT_EQ(store().getBool("SamplePrize"), hasPrize);
        player.tap(ui("done1.png"));
        EXPECT_EQ(director().sceneCount(), 1);
    }
}

TEST_F(MiniGames,
       TheBoxPageAndThePrizeOfferHaveNothingBehindTheirCurtainWhichDimsFromClearTo150InThreeTenths) {
    for (const auto& [page, panel] :
         {std::pair{"MiniGameBoxScene", "boxBar.png"}, {"MiniGameCommomPopLayer", "mb1.png"}}) {
        player.open(page);
        const auto* curtain = findNode<MINIGAMEUI::MiniGamePopLayer>();
        EXPECT_EQ(curtain->color(), colors::black) << page;
        EXPECT_EQ(curtain->opacity(), 0) << page;
        player.wait(0.15);
        EXPECT_NEAR(curtain->opacity(), 75, 1) << page;
        player.wait(0.15);
        EXPECT_EQ(curtain->opacity(), 150) << page;
        player.wait(0.2);
        const auto pictures = shown();
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.front().picture, ui(panel));
        EXPECT_FALSE(shows(ui("shouzhi1.png")) || shows(ui("shouzhi2.png")));
    }
}

TEST_F(MiniGames, TheUnlockPopUpComesInANodeOfItsOwnThatClosingTakesAway) {
    player.open("MiniGamePurchasePopLayer", 300);
    player.wait(0.6);
    auto* popUp = findNode<MiniGamePurchasePopLayer>();
    const Weak holder = popUp->parent();
    EXPECT_EQ(popUp->z(), 1);
    EXPECT_EQ(dynamic_cast<Scene*>(holder.get()), nullptr);
    EXPECT_EQ(holder->parent(), director().runningScene());
    EXPECT_EQ(findNode<MINIGAMEUI::MiniGamePopLayer>(popUp)->opacity(), 150);

    player.tap(ui("x1.png"));
    player.step();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(shows(ui("mb.png")));
}

TEST(SelectionPage, TheBuntingsDiamondHangsInItsRoundPennant) {
    Player player(withPixels());
    player.open("MiniGameMainPage");
    player.step();
    Node* bunting = findPicture(ui("hua2.png"))->node.get();
    Node* diamond = bunting->children().front();
    ASSERT_EQ(diamond->shownPicture(), ui("mg_ui_zs_1.png"));
    const auto under = way::pixelsOf(player, bunting, way::Children::Left),
               drawn = way::pixelsOf(player, diamond);
    int outside = 0, inside = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        (under[i] ? inside : outside) += drawn[i];
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

namespace {

/// The lowest and the highest point in a box, in design points of the window, of the blue that the diamonds
/// are drawn in.
std::pair<float, float> blueRows(Player& player, Rect box) {
    const Image frame = player.image();
    const float scale = static_cast<float>(frame.width) / windowSize().width;
    int top = frame.height, bottom = -1;
    for (int y = static_cast<int>((windowSize().height - box.top()) * scale);
         y < static_cast<int>((windowSize().height - box.y) * scale); ++y)
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>(box.right() * scale); ++x)
            if (const Color pixel = frame.at(x, y); pixel.b > pixel.r + 60)
                top = std::min(top, y), bottom = std::max(bottom, y);
    return {(frame.height - 1 - bottom) / scale, (frame.height - top) / scale};
}

} // namespace

/// The balance and the price show with their middles at their places, in their windows: the stall's counter
/// and the price tag, whose diamond is level with the digits.
TEST(UnlockPopUp, TheBalanceAndThePriceShowAtTheirPlacesInTheirWindows) {
    Player player(withPixels());
    store().setInt("PROJECT_GAME_DIAMOND", 1234);
    player.open("MiniGamePurchasePopLayer", 300);
    player.wait(1);
    for (const auto& [picture, place] :
         {std::pair{"tiao1.png", Point{0.55, 0.2}}, {"ZI1.png", {0.65, 0.54}}}) {
        Node* window = findPicture(ui(picture))->node.get();
        const Rect digits = way::drawnBox(player, window->children().front());
        const Point middle = window->toWorld(window->size().at(place.x, place.y));
        EXPECT_NEAR(digits.center().x, middle.x, 1.5) << picture;
        EXPECT_NEAR(digits.center().y, middle.y, 1) << picture;
        const Rect drawn = way::drawnBox(player, window, way::Children::Left);
        EXPECT_GT(digits.y, drawn.y + 2) << picture;
        EXPECT_LT(digits.top(), drawn.top() - 2) << picture;
    }

    Node* tag = findPicture(ui("ZI1.png"))->node.get();
    const way::Fill fill = way::fillOf(player, tag);
    EXPECT_LT(std::abs(fill.offset.x), 1);
    EXPECT_LT(fill.margin.width, 18);
    const Rect digits = way::drawnBox(player, tag->children().front());
    const Rect tagBox = way::drawnBox(player, tag);
    EXPECT_NEAR(digits.center().y, tagBox.center().y, 1.5);
    const auto [low, high] = blueRows(player, {tagBox.x, tagBox.y, digits.x - tagBox.x, tagBox.height});
    EXPECT_NEAR((low + high) / 2, digits.center().y, 1);

    // "You have" shows in the stall's opening, clear of its roof and of the cat: grown by a quarter, which
    // adds some two points above and below, the words still share no pixel with the stall.
    Node* words = findPicture(ui("ZI2.png"))->node.get();
    words->setScale(1.25f);
    EXPECT_EQ(way::sharedPixels(player, words, findPicture(ui("tiao1.png"))->node.get()), 0);
}

/// On the selection page the first reward's amount shows level with its place on the badge, as the money
/// icon does, centred across on it, and grows about it. Its row counts a space after each digit, the last
/// too, and here the space is negative, so that the digits overlap: they reach one space past the end of the
/// row, and so their middle lies half a space, grown with them, right of the place.
TEST(SelectionPage, TheFirstRewardShowsAtItsPlaceAndBouncesAboutItsMiddle) {
    Player player(withPixels());
    player.launch();
    auto* games = MiniGameData::getInstance();
    games->setSetting({.firstRewardEnabled = true});
    player.open("MiniGameMainPage");
    player.wait(1);
    const auto amounts = shownStartingWith(ui("mini_ui_xsz_"));
    ASSERT_FALSE(amounts.empty());
    Node* amount = amounts.front().node->parent(); // On the top row, which shows whole.
    amount->stopAllActions();
    for (const float scale : {1.f, 1.3f}) {
        amount->setScale(scale);
        const Point middle = amount->parent()->toWorld(Point{40 + 4 * scale, 8} * vx::scale);
        const Rect digits = way::drawnBox(player, amount);
        EXPECT_NEAR(digits.center().x, middle.x, 0.5) << scale;
        EXPECT_NEAR(digits.center().y, middle.y, 1) << scale;
    }
}

TEST_F(MiniGames, AnUnlockNeedsItsWholePrice) {
    for (const auto& [before, after] : {std::pair{299, 299}, {300, 0}}) {
        store().setInt("PROJECT_GAME_DIAMOND", before);
        player.open("MiniGamePurchasePopLayer", 300);
        player.wait(0.5);
        player.tap({160, 132});
        EXPECT_EQ(diamonds(), after);
    }
}
