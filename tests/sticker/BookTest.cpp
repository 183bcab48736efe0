// The sticker book, played by touches.
#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "engine/backend/Image.h"
#include "engine/core/Clock.h"
#include "engine/core/Notices.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/PictureCache.h"
#include "engine/widget/Widget.h"
#include "state/CoinService.h"
#include "sticker/data/StickersService.h"
#include "sticker/scenes/PackageOpening.h"
#include "sticker/scenes/STKGalleryScene.h"
#include "support/Drawn.h"
#include "support/Play.h"
#include "support/RoadWay.h"
#include "support/StickerWay.h"
#include "toolkit/NoticeNames.h"

#include <map>
#include <ranges>
#include <set>

using namespace engine;
using namespace Sticker;
using testing::SizeIs;
using way::bookPicture;

namespace {

const std::string kGridTab = bookPicture("home_5");
const std::string kOk = bookPicture("jbbzjm_ok_1"), kNew = bookPicture("newz");

int packages() {
    return service().getUsrCardpackageAllNums();
}

const std::string& pictureOf(int id) {
    return service().getStickersById(id)->resourceName;
}

/// How far apart two colours are, in the channel where they differ most.
int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// How far a colour is from the nearest colour of a fade between two.
int distanceFromFade(Color color, Color from, Color to) {
    int nearest = 255;
    for (int step = 0; step <= 64; ++step) {
        const auto mix = [step](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * step / 64); };
        nearest =
            std::min(nearest, difference(color, {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)}));
    }
    return nearest;
}

/// The mean colour of a box of pixels, rows from the top.
Color meanColor(const Image& image, Rect box) {
    std::array<int, 3> sum{};
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x, ++count) {
            const Color c = image.at(x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
    return {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
            static_cast<std::uint8_t>(sum[2] / count)};
}

void openHomeWithoutPackages(Player& player) {
    player.open("StartScene");
    for (int i = 0; i < 3; ++i)
        way::openStickerPackage(player);
}

} // namespace

TEST(StickerBook, FromTheMapAPackagesStickerGoesThroughGridAndDetailOntoItsPage) {
    Player player;
    way::startGame(player);
    player.wait(1);
    player.tap("newmap/map/map_an_4.png");
    player.until("StartScene");
    way::openStickerPackage(player);
    EXPECT_EQ(packages(), 2);
    ASSERT_THAT(service().getAllUsrStickers(), SizeIs(3));
    EXPECT_TRUE(showsText("3 /"));
    const int id = service().getAllUsrStickers().begin()->first;

    player.tap(kGridTab);
    player.until("STKStickersScene");
    EXPECT_THAT(shownStartingWith(kNew), SizeIs(4)); // The tab's too.
    player.tap(pictureOf(id));
    player.until("STKDetail");
    EXPECT_TRUE(showsText("( 0  glued , 1  left )"));
    player.wait(0.2);
    const auto large = findPicture(pictureOf(id));
    ASSERT_TRUE(large) << "the sticker grows from nothing in the middle";
    EXPECT_EQ(large->box.size(), pictures().sizeOf(pictureOf(id)) * 1.2f);
    EXPECT_EQ(large->box.center(), director().windowSize().center());
    player.tap(bookPicture("stick_1"));
    player.until("STKGalleryScene");
    way::dragStickerHome(player, id);

    player.tap(kGridTab);
    player.until("STKStickersScene");
    EXPECT_TRUE(saveFolder().exists(STKGalleryScene::thumbnailName(service().getpagenum())));
    EXPECT_FALSE(shows(pictureOf(id)) || shows(kNew));
    EXPECT_THAT(shownStartingWith(bookPicture("stickz")), SizeIs(2));
    player.tap(bookPicture("tcbtn_1"));
    player.until("NewMapScene");

    UsrDataInit restarted;
    EXPECT_THAT(restarted.getAllUsrStickers(), SizeIs(3));
    EXPECT_TRUE(restarted.getUsrStickersInfoById(id)->complete);
    EXPECT_EQ(restarted.getUsrCardpackageInfoByRare(kSuperRare)->count, 0);
}

TEST(StickerBook, TheLastPackageStartsSixHoursThatSurviveAClockSetBack) {
    Player player;
    player.open("StartScene");
    for (int i = 0; i < 2; ++i)
        way::openStickerPackage(player);
    wallclock::advance(3600); // The wait begins with the last package, not the first.
    way::openStickerPackage(player);
    EXPECT_TRUE(showsText("5:") && showsText("59:"));
    EXPECT_EQ(player.host().countOf("setNotificationNew"), 2); // The other is the first run's reminder.

    wallclock::advance(-30 * 24 * 3600);
    player.wait(1.5);
    wallclock::advance(6 * 3600 - 10);
    player.wait(5);
    EXPECT_EQ(packages(), 0);
    player.wait(10);
    EXPECT_EQ(packages(), 1);
    EXPECT_TRUE(shows(bookPicture("bzd_7")));
}

TEST(StickerBook, APackageIsCutOpenAndContinueTakesOnlyItsFirstTap) {
    Player player;
    player.open("StartScene");
    player.wait(0.6);
    const std::string card = shownStartingWith("stickers/ui/ui_bzd_").back().picture;
    player.tap(card);
    // The scissors cut the package, which opens with its flap on it.
    const int closed = std::stoi(card.substr(std::string_view("stickers/ui/ui_bzd_").size()));
    player.untilShown("stickers/ui/ui_jd_1.png.png");
    EXPECT_TRUE(shows(bookPicture(fmt::format("bzd_{}", closed + 1))));
    EXPECT_TRUE(shows(bookPicture(fmt::format("bzd_{}", closed + 2))));

    // A second tap as the stickers fly off would send them off again, and swell the sticker button anew.
    player.untilShown(bookPicture("continue"));
    EXPECT_FALSE(shows(bookPicture(fmt::format("bzd_{}", closed + 2)))) << "the cut flap is gone";
    EXPECT_FALSE(shows("stickers/ui/ui_jd_1.png.png")) << "and so are the scissors";
    player.wait(0.8);
    player.tap(bookPicture("continue"));
    player.wait(0.6);
    const Rect pocket = findPicture(kGridTab)->box;
    player.tap(bookPicture("continue"));
    player.wait(0.2);
    EXPECT_FLOAT_EQ(findPicture(kGridTab)->box.width, pocket.width) << "the sticker button swells once";
}

TEST(StickerBook, TheCardsPulseOnlyWhileASuperRarePackageIsAmongThem) {
    for (const int rare : kRarities) {
        Player player;
        for (const int held : kRarities)
            service().setUsrCardpackageCountByRare(held, -service().getUsrCardpackageByRare(held)->count);
        service().setUsrCardpackageCountByRare(rare, 1);
        player.open("StartScene");
        player.wait(1); // The card has grown in.
        const float rest = shownStartingWith("stickers/ui/ui_bzd_").at(0).box.width;
        float widest = rest;
        // The first pulse comes within 4 s and swells the cards by a tenth over at most 4.3 s.
        for (int step = 0; step < 60; ++step) {
            player.wait(0.1);
            widest = std::max(widest, shownStartingWith("stickers/ui/ui_bzd_").at(0).box.width);
        }
        EXPECT_EQ(widest > rest * 1.02f, rare == kSuperRare)
            << "rarity " << rare << ": " << widest << " / " << rest;
    }
}

TEST(StickerBook, TheHomeOffersTheBatteryAlertAndAtTwentyThreePackagesAndEveryTenMoreTheRatingPrompt) {
    for (const auto& [held, rating] : {std::pair{23, true}, {24, false}, {30, false}, {33, true}}) {
        Player player;
        player.host().answer("isChargingBoostOpen", false);
        AppConfig::getInstance()->setIsRatingPage(true);
        service().setUsrCardpackageCountByRare(kNormal, held - packages());
        player.open("StartScene");
        player.wait(1);
        EXPECT_EQ(shows("rating/ui_dbt.png"), rating) << held;
        EXPECT_EQ(player.host().countOf("showChargingBoostAlert"), 1) << held;
    }
}

TEST(StickerBook, OnlyAVideoThatWasWatchedPaysAPackage) {
    Player player(withPixels());
    openHomeWithoutPackages(player);
    for (const bool ready : {false, true}) {
        player.host().answer("isVideoOnlyReady", ready);
        player.tap(bookPicture("vdbtn_1"));
        player.wait(0.5);
        EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture(kOk)), 1.1f, 0.02) << "held, OK grows";
        player.up();
        player.wait(0.5);
        EXPECT_EQ(player.host().countOf("showVideoOnly"), ready);
        ASSERT_EQ(shows(bookPicture("jbbzjm_ts_2")), !ready);
        if (!ready)
            player.tap(kOk);
    }
    for (const int type : {0, -1, 1})
        player.video(type);
    player.wait(1);
    EXPECT_EQ(packages(), 1);
    EXPECT_TRUE(shows(bookPicture("bzd_7")));
}

TEST(StickerBook, TwentyPackagesAreDealtFifteenAndThenFive) {
    Player player;
    service().setUsrCardpackageCountByRare(kNormal, 17);
    player.open("StartScene");
    player.wait(1);
    EXPECT_THAT(shownStartingWith("stickers/ui/ui_bzd_"), SizeIs(15));
    for (int i = 0; i < 15; ++i)
        way::openStickerPackage(player);
    player.wait(1);
    EXPECT_THAT(shownStartingWith("stickers/ui/ui_bzd_"), SizeIs(5));
}

TEST(StickerBook, ALargePackagesStickersLieApartInsideTheWindow) {
    for (int count = 1; count <= 9; ++count)
        for (int i = 0; i < count; ++i) {
            const auto place = [count](int index) {
                const Point fractions = PackageOpening::restingPlace(index, count);
                return kSizeDevice.at(fractions.x, fractions.y);
            };
            EXPECT_TRUE(Rect(44, 120, 232, 270).contains(place(i))) << i << " of " << count;
            for (int other = 0; other < i; ++other)
                EXPECT_GE(distance(place(i), place(other)), 88);
        }
}

TEST(StickerBook, TheHomesCornerLayersArePinnedByTheWindowsSizeSoTheBarAndTitleStandAtItsFootAndHead) {
    // Pinned by the design size, the top layer would stand as much higher as the window is taller than 480,
    // and take the title out of sight.
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        // The title stands clear below the banner at the top.
        player.host().answer("getAdHeight", 40.f);
        player.open("StartScene");
        player.until("StartScene");
        const Size window = windowSize();
        const float banner = ZQAD::getAdHeight();
        ASSERT_GT(banner, 0);
        // The home tab stands pressed, as the scene that is showing.
        for (const auto& [tab, side] : {std::pair{"home_2", -1.f}, {"home_3", 0.f}, {"home_5", 1.f}}) {
            const Rect box = findPicture(bookPicture(tab))->box;
            EXPECT_NEAR(distance(box.center(), window.at(0.5, 0.05) + Point{side * 0.9f * box.width, 0}), 0,
                        0.01)
                << frame.height << ' ' << tab;
        }
        EXPECT_NEAR(distance(findPicture(bookPicture("tcbtn_1"))->box.center(),
                             window.at(0.11, 0.94) - Point{0, banner}),
                    0, 0.01)
            << frame.height;
    }
}

TEST(StickerBook, TheHomeAlbumAndGridShowTheBannerAndTheOtherScenesHideIt) {
    Player player;
    for (const auto& [scene, banner] : {std::pair{"StartScene", true},
                                        {"STKGalleryScene", true},
                                        {"STKStickersScene", true},
                                        {"STKDetail", false},
                                        {"STKObtaincard", false},
                                        {"STKPaperOverview", false},
                                        {"STKMoreScene", false}}) {
        player.host().takeCalls();
        player.open(scene);
        player.until(scene);
        std::optional<bool> shown;
        for (const HostCall& call : player.host().takeCalls())
            if (call.method == "showAD")
                shown = std::get<bool>(call.arguments.at(0));
        EXPECT_EQ(shown, banner) << scene;
    }
}

TEST(StickerGrid, ShelvesOnlyWhatIsHeldAndStillOffersTheShortcut) {
    Player player;
    for (const int held : {0, 4}) {
        player.open("STKStickersScene", held);
        player.until("STKStickersScene");
        EXPECT_THAT(shownStartingWith("stickers/ui/ui_stb"), SizeIs(held)); // No empty shelves.
    }
    for (const Shown& shelf : shownStartingWith("stickers/ui/ui_stb"))
        EXPECT_FLOAT_EQ(shelf.box.width, 0.85f * pictures().sizeOf(shelf.picture).width);
    // Each sticker is shrunk or grown to fill 80 points on its longer side, before the shelf's own scale.
    const auto stickers = shownStartingWith("stickers/packages/");
    ASSERT_THAT(stickers, SizeIs(4));
    for (const Shown& sticker : stickers)
        EXPECT_FLOAT_EQ(std::max(sticker.box.width, sticker.box.height), 0.85f * 80) << sticker.picture;
    // Each shelf shows the sticker's number on the left, in the same letters as its count but larger.
    std::map<const Node*, std::vector<Rect>> labels;
    for (const Shown& text : shown())
        if (!text.text.empty() && dynamic_cast<const WidgetImage*>(text.node->parent()))
            labels[text.node->parent()].push_back(text.box);
    ASSERT_THAT(labels, SizeIs(4));
    for (auto& [shelf, boxes] : labels) {
        ASSERT_THAT(boxes, SizeIs(2));
        std::ranges::sort(boxes, {}, &Rect::x);
        EXPECT_NEAR(boxes[0].height / boxes[1].height, 0.8 / 0.65, 0.001);
    }
    notices().post(kOfferShortcutNotice);
    player.wait(0.6);
    EXPECT_TRUE(shows("ui/ui_tkt.png"));
}

TEST(Reward, TheRaysAndTheFrameCoverEveryWindowBehindThePrize) {
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        player.open("STKObtaincard", 1);
        player.until("STKObtaincard");
        for (const std::string_view quarters : {"js_bg1", "js_bg2"}) {
            float left = 0, right = 0, bottom = 0, top = 0;
            for (const Shown& quarter : shownStartingWith(bookPicture(quarters))) {
                left = std::min(left, quarter.box.x), right = std::max(right, quarter.box.right());
                bottom = std::min(bottom, quarter.box.y), top = std::max(top, quarter.box.top());
            }
            EXPECT_TRUE(left <= 0 && bottom <= 0 && right >= windowSize().width && top >= windowSize().height)
                << quarters << " at " << frame.height;
        }
        const std::string rays = bookPicture("js_bg1"), confetti = bookPicture("js_bg2"),
                          disc = bookPicture("js_yuan");
        std::vector<std::string> fromTheBack;
        for (const Shown& shown : shown())
            if ((shown.picture == rays || shown.picture == confetti || shown.picture == disc) &&
                (fromTheBack.empty() || fromTheBack.back() != shown.picture))
                fromTheBack.push_back(shown.picture);
        EXPECT_THAT(fromTheBack, testing::ElementsAre(rays, confetti, disc)) << frame.height;

        // Before they turn, each quarter shows at its layer's scale: the fill factor of the window's own
        // size, which is 1, times the layer's own factor.
        const auto scaleOf = [](const std::string& quarters) {
            const Shown quarter = shownStartingWith(quarters).at(0);
            return quarter.box.width / pictures().sizeOf(quarter.picture).width;
        };
        EXPECT_FLOAT_EQ(scaleOf(rays), 1.3f) << frame.height;
        EXPECT_FLOAT_EQ(scaleOf(confetti), 1.2f) << frame.height;
        EXPECT_FLOAT_EQ(findNode<ColorLayer>()->scale(), 1.1f) << frame.height;
    }
}

TEST(Album, ArrowsAndLongSwipesTurnRoundTheEnds) {
    Player player;
    player.open("STKGalleryScene", 1);
    player.tap(bookPicture("xzbtn_1"));
    player.wait(0.4);
    EXPECT_TRUE(shows("stickers/packages/tz19/page.jpg") && showsText("19"));
    for (const auto& [swipe, page] : {std::pair{-50, "19"}, {-51, "1"}, {50, "1"}, {51, "19"}}) {
        player.drag({160, 400}, {160 + swipe, 400});
        player.wait(0.4);
        EXPECT_TRUE(showsText(page)) << swipe;
    }
}

TEST(Album, CutsItsPageFromThePicturesTopRowAroundItsMiddleColumnOnEveryWindow) {
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        player.open("STKGalleryScene", 1);
        const auto shown = findPicture("stickers/packages/tz1/page.jpg");
        ASSERT_TRUE(shown);
        EXPECT_EQ(dynamic_cast<const Sprite&>(*shown->node).picture().rect, Rect({42, 0}, windowSize()))
            << frame.height;
        EXPECT_EQ(shown->box, Rect({}, windowSize())) << frame.height;
    }
}

TEST(Album, WhatAStickerStandsOnIsTheSameOnTheShortestAndTheTallestWindow) {
    // A page's picture hangs from the window's top and its stickers from its middle, so they stand 106 points
    // further down the picture on the tallest window than on the shortest. What stands, sits or floats must
    // be on the same ground on both, and not on the sky; only these, which swim, hang or fly, may pass from
    // one thing to another. The sloth hangs from its vine, and the instruments among the notes over the
    // stage. The crocodile, drawn on its legs, and the seal, drawn lying, stay on the bank by their water.
    const std::map<std::string_view, std::string_view> standsOnNothing = {
        {"swims", "spouting-whale tropical-fish turtle dolphin octopus"},
        {"hangs",
         "star ringed-planet crescent-moon cloud-with-lightning sloth violin trumpet guitar saxophone"},
        {"flies",
         "satellite rocket flying-saucer eagle snowflake honeybee butterfly helicopter balloon kite dove "
         "airplane parachute phoenix-bird"}};
    std::set<std::string, std::less<>> loose;
    for (const std::string_view names : std::views::values(standsOnNothing))
        for (const auto name : std::views::split(names, ' '))
            loose.emplace(name.begin(), name.end());
    // The boats, and the water under their hulls.
    const std::map<std::string_view, Color> boats = {{"sailboat", Color::hex(0x8FE0F7)},
                                                     {"canoe", Color::hex(0x86C6F2)}};
    // By page, its sky's fade from the top down; the bakery and the playroom are indoors.
    const std::pair<std::uint32_t, std::uint32_t> day{0x7FCFFA, 0xE2F7FF};
    // clang-format off
    const std::map<int, std::pair<std::uint32_t, std::uint32_t>> skies = {
        {1, day}, {2, day}, {3, {0x6553BE, 0xA88BEA}}, {5, {0x9FE3BE, 0xE6F9D2}}, {6, {0xFFC58F, 0xFFF3C8}},
        {7, {0x9DBFF5, 0xC8E0FA}}, {8, day}, {9, {0xFFE3B0, 0xFFF6DC}}, {10, day}, {11, {0x6FC6FA, 0xE2F7FF}},
        {12, day}, {13, {0x9C84E4, 0xD8C8FA}}, {15, day}, {16, {0xFFB8B0, 0xFFF0CC}},
        {17, {0xC9B5F7, 0xFFE6F0}}, {18, {0x8FD3FF, 0xFFEFD6}}, {19, {0x5F66C4, 0xC4A8EC}}};
    // clang-format on
    // By sticker, its page and the page's mean colour in a strip across its foot, on each window.
    std::map<std::string, std::pair<int, std::vector<Color>>> ground;
    for (const Size frame : {kFrameSizes[0], kFrameSizes[2]}) {
        Player player({.frameSize = frame});
        for (int number = 1; number <= kPageCount; ++number) {
            player.open("STKGalleryScene", number);
            const PhotoPaper& page = *service().getPhotoPaperByPage(number);
            const auto shown = findPicture(page.resourceName).value();
            const Rect cut = dynamic_cast<const Sprite&>(*shown.node).picture().rect;
            const Image picture = decodeImage(resources::read(page.resourceName).value()).value();
            const float density = picture.width / pictures().sizeOf(page.resourceName).width;
            for (const int id : page.stickersIdIn) {
                const Point foot = way::stickerPlace(id) - Point{0, 36};
                const Point at = cut.origin() + Point{foot.x - shown.box.x, shown.box.top() - foot.y};
                const std::string& name = pictureOf(id);
                auto& [onPage, feet] =
                    ground[name.substr(name.rfind('/') + 1, name.size() - name.rfind('/') - 5)];
                onPage = number;
                feet.push_back(meanColor(picture, Rect::around(at * density, Size{32, 8} * density)));
            }
        }
    }
    for (const std::string_view name : loose)
        EXPECT_TRUE(ground.contains(std::string(name))) << name;
    for (const std::string_view name : std::views::keys(boats))
        EXPECT_TRUE(ground.contains(std::string(name))) << name;
    for (const auto& [icon, where] : ground) {
        const auto& [page, feet] = where;
        if (loose.contains(icon))
            continue;
        // Grass and sky, say, or sand and water, are some 60 apart in one channel or more. A foot on the sky
        // comes within a few of its fade, and the palest grounds, the savanna's and the funfair's, are 14
        // from theirs.
        EXPECT_LE(difference(feet[0], feet[1]), 40) << icon;
        for (const Color foot : feet)
            if (const auto boat = boats.find(icon); boat != boats.end()) {
                EXPECT_LE(difference(foot, boat->second), 12) << icon << " is out of the water";
            } else if (const auto sky = skies.find(page); sky != skies.end()) {
                const auto [top, bottom] = sky->second;
                EXPECT_GT(distanceFromFade(foot, Color::hex(top), Color::hex(bottom)), 10)
                    << icon << " stands on the sky";
            }
    }
}

TEST(Album, TheChosenStickerComesFirstAndSnapsOnlyWithinThirtyPoints) {
    Player player({.frameSize = kFrameSizes[2]});
    service().setStickerId(201);
    player.open("STKPaperStickers", 1);
    // The others wait under it and take no touch: a drag from the edge that it has bobbed off moves none.
    player.wait(0.5);
    const Point waiting = findPicture(pictureOf(205))->box.center();
    const Point edge = waiting - Point{findPicture(pictureOf(205))->box.width / 2 - 4, 0};
    player.drag(edge, edge + Point{0, 150});
    for (const int id : {200, 202, 203, 204, 205})
        EXPECT_EQ(findPicture(pictureOf(id))->box.center(), waiting) << id;
    player.down(pictureOf(201));
    const auto moveBeside = [&](float gap) {
        // It bobs until the first move, so the finger may be off its middle.
        player.move({160, 300});
        const Point grip = Point{160, 300} - findPicture(pictureOf(201))->box.center();
        player.move(way::stickerPlace(201) + grip - Point{gap, 0});
    };
    moveBeside(31);
    EXPECT_FALSE(service().getUsrStickersById(201)->complete);
    moveBeside(29);
    EXPECT_TRUE(service().getUsrStickersById(201)->complete);
    player.up();
    player.wait(1.1);
    EXPECT_NEAR(distance(findPicture(pictureOf(201))->box.center(), way::stickerPlace(201)), 0, 0.1);
    EXPECT_TRUE(showsText("1")); // The drag was no swipe.
}

TEST(Album, TheTrayWaitsAndBobsAtItsPlacesWhereTheyClearTheBarAndAboveItElsewhere) {
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        player.open("STKPaperStickers", 1);
        const Size window = windowSize();
        const float pageBottom = window.center().y - kSizeDevice.center().y;
        const float barTop = window.height * 0.05f + 24;
        const bool roomy = window.height * 0.06f + pageBottom - 42 >= barTop + 4;
        // The outlines' own test keeps them clear of the page's lowest 146 points, between these sides.
        const Rect band{149.99f, barTop - 0.01f, 116.02f, pageBottom + 146 - barTop + 0.02f};
        float lowest = window.height, highest = 0;
        for (int step = 0; step < 10; ++step) {
            player.wait(0.1);
            for (int id = 200; id <= 205; ++id) {
                if (service().getUsrStickersById(id)->complete)
                    continue; // Stuck in an earlier test.
                const Rect box = findPicture(pictureOf(id))->box;
                EXPECT_TRUE(band.contains(box.origin()) && band.contains({box.right(), box.top()}))
                    << id << " at " << frame.height << " pixels: " << box.x << "," << box.y << " "
                    << box.width << "x" << box.height;
                if (id == 205) { // The last in the tray is on offer, and has come across by half a second.
                    if (step >= 5) {
                        EXPECT_NEAR(box.center().x, window.width * 0.7f, 0.01);
                    }
                    lowest = std::min(lowest, box.center().y);
                    highest = std::max(highest, box.center().y);
                } else if (roomy) {
                    EXPECT_NEAR(distance(box.center(), window.at(0.6, 0.15) + Point{0, pageBottom}), 0, 0.01);
                }
            }
        }
        if (roomy) {
            EXPECT_NEAR(lowest, window.height * 0.06f + pageBottom, 0.5);
            EXPECT_NEAR(highest, window.height * 0.15f + pageBottom, 0.5);
        } else {
            EXPECT_LT(lowest, barTop + 50) << "the offered sticker bobs down to the bar";
        }
    }
}

TEST(Album, AFullPageIsSavedAtOnceCelebratedAndFoundInTheOverview) {
    Player player(withPixels(kFrameSizes[2]));
    player.open("STKPaperStickers", 1);
    for (int id = 205; id >= 200; --id) {
        player.wait(1.1);
        EXPECT_FALSE(service().getUsrPhotoPaperById(1)->isDo);
        way::dragStickerHome(player, id);
    }
    EXPECT_TRUE(UsrDataInit().getUsrPhotoPaperInfoById(1)->isDo);
    player.until("STKObtaincard", 1);
    EXPECT_NEAR(way::widthGrowthWhileHeld(player, *findPicture(bookPicture("bgx"))), 1.1f, 0.02)
        << "held, the close button grows";
    player.up();
    player.until("STKGalleryScene");
    int numbers = 0; // The page's and the count's, at 1.2 times their boxes of 40 by 22.
    for (const Shown& number : shown())
        if (number.text == "1" || number.text == "/ 19") {
            ++numbers;
            EXPECT_FLOAT_EQ(number.box.width, 48) << number.text;
            EXPECT_FLOAT_EQ(number.box.height, 26.4f) << number.text;
        }
    EXPECT_EQ(numbers, 2);

    player.tap(bookPicture("xczl_1"));
    player.until("STKPaperOverview");
    const Rect thumbnail = findPicture(saveFolder().pathOf("stickers/1.jpg")).value().box;
    const Color pig = player.colorAt(thumbnail.origin() + thumbnail.size().at(105. / 320, 272. / 480));
    EXPECT_GT(pig.r, pig.g + 50);

    // A drag that scrolls the pages chooses none of them. Of the pages tapped, only the last stays dimmed.
    const auto dimmed = [] { return std::ranges::count(shown(), "stickers/ui/ui_qzk.png", &Shown::picture); };
    const Point page5 = findPicture("stickers/packages/tz5/tz1_ui.jpg")->box.center();
    player.drag(page5, page5 - Point{0, 60}, 0.5);
    player.wait(1);
    EXPECT_EQ(dimmed(), 0);
    player.tap("stickers/packages/tz3/tz1_ui.jpg");
    player.tap("stickers/packages/tz7/tz1_ui.jpg");
    EXPECT_EQ(dimmed(), 1);
    player.tap(bookPicture("start_1"));
    player.until("STKGalleryScene");
    EXPECT_TRUE(shows("stickers/packages/tz7/page.jpg"));
}

TEST(Shop, EachOfferNeedsItsWholePriceAndAVideoCanMakeItUp) {
    Player player;
    player.host().answer("isRewardedVideoReady", true);
    player.host().answer("getAdHeight", 50.f);
    int row = 0;
    for (const auto& [price, count, picture] :
         {std::tuple{400, 10, "kp_2"}, {130, 3, "kp_3"}, {50, 1, "kp_4"}}) {
        const int before = packages();
        CoinService::instance()->setCoins(price - 10);
        player.open("STKMoreScene");
        const Target button = shownStartingWith(bookPicture("ant_1")).at(row++);
        player.tap(button);
        player.wait(0.5);
        EXPECT_FALSE(shows("ui/ui_ad.png")) << "the ad bar";
        player.tap(kOk);
        EXPECT_EQ(packages(), before);

        player.video(2);
        player.wait(1);
        EXPECT_TRUE(showsText(std::to_string(price)));
        player.tap("extensions/commonui/ui_ok_1.png");
        player.wait(1);
        player.tap(button);
        player.until("STKObtaincard");
        EXPECT_TRUE(shows(bookPicture(picture)));
        EXPECT_EQ(CoinService::instance()->getRemainCoins(), 0);
        EXPECT_EQ(UsrDataInit().getUsrCardpackageInfoByRare(kSuperRare)->count, before - 2 + count);
        player.tap(bookPicture("bgx"));
        player.until("StartScene");
    }
}
