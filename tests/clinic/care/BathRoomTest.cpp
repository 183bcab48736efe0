/*
 * Plays the bath, the grooming room and the nail close-ups with simulated fingers, and reads
 * progress back from what is drawn: ticks, tufts, nails, padlocks and the coins paid at the end.
 * Washing comes before drying, and clipper and powder before the lotion, so tests get to a later
 * tool through the helpers for the earlier ones. What a pet carries from room to room lives
 * outside the scenes; clipped nails sit in GameSharedService, which outlasts a Player and is
 * therefore cleared by tests that start afresh on several windows. The close-up tests also measure
 * layout, down to single pixels.
 */
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/care/SpaceFirScene.h"
#include "clinic/care/bath/WaterDrops.h"
#include "clinic/pet/BathPet.h"
#include "state/CoinService.h"
#include "state/GameSharedService.h"
#include "support/BathWay.h"
#include "support/DoctorWay.h"
#include "support/Drawn.h"
#include "support/Play.h"

#include <fmt/core.h>

#include <map>

using namespace engine;
using namespace testing;
using namespace way;

namespace {

std::size_t ticks() {
    return shownStartingWith("new/ui/ui_xzk_qd.png").size();
}

// The pet's word has to begin the picture's name, so "dog" finds the tufts but not
// body_zc_dog.png.
std::vector<Shown> tuftsOf(const std::string& pet) {
    return shownStartingWith(pet);
}

// The angles keep the order in which the tufts are drawn, so lists from two scenes can be compared
// one by one.
std::vector<float> tuftAngles(const std::string& pet) {
    std::vector<float> angles;
    for (const Shown& tuft : tuftsOf(pet))
        angles.push_back(tuft.node->rotation());
    return angles;
}

// Looks the tool up on the desk anew each time, so it must be back in its place from the last
// hold.
void hold(Player& player, std::string_view tool, double seconds) {
    player.down(onDesk(tool));
    player.wait(seconds);
    player.up();
}

// The parameter is an index into kFrameSizes.
class BathRooms : public TestWithParam<int> {};

TEST_P(BathRooms, EachPetIsBathedAndGroomedAndPays100ForEach) {
    Player player({.frameSize = kFrameSizes[GetParam()]});
    // One Player serves the four pets in turn, so anything left over from one would spoil the next
    // one's visit.
    for (int pet = 1; pet <= 4; ++pet) {
        player.open("SpaceFirScene", pet);
        playBathRoom(player);
        EXPECT_TRUE(shows("body_" + std::string(petWord(petKindOf(pet))) + "_1.png"));
        EXPECT_EQ(settle(player), 100);

        player.open("SpaSecScene", pet);
        EXPECT_EQ(shownNails().size(), 12u) << "the last pet's clips are forgotten";
        playGroomingRoom(player);
        EXPECT_THAT(shownNails(), IsEmpty());
        EXPECT_EQ(settle(player), 100);
    }
}
INSTANTIATE_TEST_SUITE_P(EveryWindow, BathRooms, Range(0, 3));

TEST(BathRoom, AToolIsDoneAfterThreeSecondsInAllAndWakesTheNext) {
    Player player;
    player.open("SpaceFirScene");
    // The shower's turn comes after the soap: 3.5 seconds are more than it needs, yet they earn no
    // tick.
    hold(player, kShower, 3.5);
    hold(player, kSoap, 2);
    player.wait(2);
    // 2 + 0.8 = 2.8 seconds of soap are too few and a further 0.3 make 3.1; the two seconds in
    // between, with the soap put down, don't count.
    hold(player, kSoap, 0.8);
    EXPECT_EQ(ticks(), 0u);
    hold(player, kSoap, 0.3);
    EXPECT_EQ(ticks(), 1u);

    player.takeSounds();
    hold(player, kShower, 5.5);
    // The two sounds belong to the 5.5 seconds of holding. Were the water still running after the
    // release, these six seconds would add more.
    player.wait(6);
    EXPECT_THAT(player.takeSounds(), ElementsAre("sound/shower.mp3", "sound/shower.mp3"));
    EXPECT_FALSE(shows("water.plist"));
    EXPECT_EQ(shownStartingWith("xz_xzt_sd.png").size(), 5u);

    leaveByBook(player);
    // Soap and shower are finished, which pays 40 of the 100 for a whole bath.
    EXPECT_EQ(settle(player), 40);
}

TEST(BathRoom, TheDropsNumbersStayInTheirRangeAndAnEmptyRangeGivesItsLowAtOnce) {
    for (int i = 0; i < 100; ++i)
        EXPECT_THAT(WaterDrops::getRandom(40, 90), AllOf(Ge(40), Lt(90)));
    for (const auto& [low, high] : {std::pair{5, 5}, {9, 3}}) {
        // If this first call doesn't end, the assertion leaves the test before the plain call
        // below can hang it.
        ASSERT_ENDS(WaterDrops::getRandom(low, high)) << " from " << low << " to " << high;
        EXPECT_EQ(WaterDrops::getRandom(low, high), low);
    }
}

TEST(BathRoom, AVideoUnlocksTheDryerForOneVisitAndDiamondsForGood) {
    Player player;
    player.open("SpaceFirScene");
    playBathRoom(player);

    store().setInt("PROJECT_GAME_DIAMOND", 20);
    // The whole visit before has not left the dryer open: 3.5 seconds of it, more than a tool
    // needs, add nothing to the three ticks of the wash. Once 20 diamonds are paid, the same steps
    // on the next visit give a fourth tick.
    player.open("SpaceFirScene");
    washPet(player);
    hold(player, kDryer, 3.5);
    EXPECT_EQ(ticks(), 3u);
    press(player, kDiamondButton);
    EXPECT_EQ(CoinService::instance()->getRemainDiamonds(), 0);

    player.open("SpaceFirScene");
    washPet(player);
    hold(player, kDryer, 3.5);
    EXPECT_EQ(ticks(), 4u);
}

TEST(GroomingRoom, TheLotionsPadlockSleepsAndWakesWithIt) {
    Player player;
    player.open("SpaSecScene");
    // The badge is black while the lotion waits for the clipper and the powder, and white once
    // both are done; value() throws if it isn't shown at all.
    EXPECT_EQ(findPicture(kLockBadge).value().node->color(), colors::black);
    rubWith(player, kClipper);
    rubWith(player, kPowder);
    EXPECT_EQ(findPicture(kLockBadge).value().node->color(), colors::white);
}

/// The pet tips its paws in while the powder or the lotion is held, and not for the clipper.
TEST(GroomingRoom, ThePawsTipInWhileThePowderOrTheLotionIsHeld) {
    Player player;
    store().setInt("runFu", 1);
    player.open("SpaSecScene");
    const auto* pet = findNode<BathPet>();
    const auto paws = [pet] {
        return std::pair(pet->piece(Pet::Piece::LeftArm)->rotation(),
                         pet->piece(Pet::Piece::RightArm)->rotation());
    };
    // The rows follow the order in which the tools wake, so they can't be swapped: the rub at the
    // end of each turn finishes one tool and makes the next usable.
    for (const auto& [tool, tipped] : {std::pair{kClipper, false}, {kPowder, true}, {kLotion, true}}) {
        player.down(onDesk(tool));
        // Long enough for the paws to come to rest, as the angles are compared exactly.
        player.wait(0.4);
        EXPECT_EQ(paws(), tipped ? std::pair(10.f, -10.f) : std::pair(0.f, 0.f)) << tool;
        player.up();
        player.wait(0.4);
        EXPECT_EQ(paws(), std::pair(0.f, 0.f)) << tool << " let go";
        rubWith(player, tool); // And on to the next.
    }
}

TEST(BathRoom, AToolThatIsHeldWhileNextIsPressedLeavesWithTheOthers) {
    Player player;
    player.open("SpaceFirScene");
    rubWith(player, kSoap);
    rubWith(player, kShower);
    // The first finger keeps the towel over the pet while a second one presses Next, so the
    // release comes only after the tools have been told to leave.
    holdAt(player, onDesk(kTowel), {160, 200});
    player.useFinger(1);
    press(player, kNextButton);
    player.useFinger(0);
    player.up();
    // Drops the sounds of the press, so that the silence below speaks for the towel alone.
    player.takeSounds();
    player.wait(3);
    EXPECT_FALSE(shows("xz_tool_mj.png"));
    EXPECT_THAT(shownStartingWith(kTowel), SizeIs(1)) << "only the book's small picture is left";
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

TEST(BathRoom, TuftsBlowAwayFromTheDryerAndStaySoForThisPetOnly) {
    Player player;
    // Stored before the room opens; the dryer then works here without being paid for.
    store().setInt("Blower", 1);
    player.open("SpaceFirScene", 2);
    washPet(player);
    // It faces the middle from either half, and lifted straight up from its place in the middle it is
    // mirrored.
    const auto mirrored = [] { return findPicture("xz_tool_dcf.png")->node->parent()->scaleX() < 0; };
    // Under the warm air the pet keeps its eyes shut, and opens them when the dryer is put down.
    const auto dozes = [] { return shows("body_zy_dog_2.png") && !shows("body_zc_dog.png"); };
    // The grip is the offset between finger and tool; added to a target, it brings the tool rather
    // than the finger there.
    const Point grip = holdAt(player, onDesk(kDryer), {160, 270});
    EXPECT_TRUE(mirrored());
    player.move(Point{290, 270} + grip);
    // Air from the right bends the tufts to between 30 and 150 degrees. From the left the range is
    // its mirror image, 360 - 150 = 210 to 360 - 30 = 330.
    EXPECT_THAT(tuftAngles("dog"), Each(AllOf(Gt(30), Lt(150))));
    EXPECT_FALSE(mirrored());
    EXPECT_TRUE(dozes());
    player.move(Point{30, 270} + grip);
    EXPECT_THAT(tuftAngles("dog"), Each(AllOf(Gt(210), Lt(330))));
    EXPECT_TRUE(mirrored());
    // Three seconds finish the dryer, yet the eyes stay shut until it is let go.
    player.wait(3);
    EXPECT_TRUE(dozes());
    player.up();
    player.wait(0.1);
    EXPECT_TRUE(shows("body_zc_dog.png"));
    const auto blown = tuftAngles("dog");
    ASSERT_EQ(blown.size(), 33u);

    player.open("SpaSecScene", 2);
    // Compared exactly and in order: the grooming room must show each tuft as the dryer left it,
    // while the lion's below still stand under 30 degrees.
    EXPECT_EQ(tuftAngles("dog"), blown);
    player.open("SpaSecScene", 3);
    EXPECT_THAT(tuftAngles("lion"), AllOf(SizeIs(33), Each(Lt(30))));
}

TEST(BathRoom, GoingBackToWashingSwapsTheToolsAndKeepsTheTicks) {
    Player player;
    player.open("SpaceFirScene");
    washPet(player);
    // Called directly, not through a button.
    findNode<SpaceFirScene>()->selectUpStepCallback();
    player.wait(0.5);
    EXPECT_THAT(shownStartingWith(kDryer), SizeIs(1)) << "only the book's small picture is left";
    player.down(onDesk(kShower));
    player.untilShown("water.plist", 1);
    // The shower runs again although it is already done, and earns no second tick.
    EXPECT_EQ(ticks(), 3u);
}

TEST(GroomingRoom, OnEveryWindowThePawsHangFromTheTopAtTheDesignSizeAndClipWhereTheyAreShown) {
    for (const Size frame : kFrameSizes)
        for (const auto& [paws, picture, below] :
             {std::tuple{3, "jzj_body_lion_2.png", 143.5f}, {8, "jzj_body_tiger_5.png", 124.5f}}) {
            Player player({.frameSize = frame});
            GameSharedService::getGameInstance()
                ->nailClipped = {}; // The same pet came by on the last window.
            player.open("OranmentNailScene", paws);
            const Rect paw = findPicture(picture)->box;
            // Measured from the window's top edge, so a taller window leaves more room below the
            // paws but doesn't move them against the top.
            EXPECT_FLOAT_EQ(paw.top(), windowSize().height - below)
                << frame.height << " pixels, paws " << paws;
            // The paws keep the design width and aren't stretched with the window.
            EXPECT_FLOAT_EQ(paw.width, kSizeDevice.width) << frame.height << " pixels, paws " << paws;
            std::vector<Shown> nails = shownNails();
            ASSERT_EQ(nails.size(), 6u) << frame.height << " pixels, paws " << paws;
            // Sorted from left to right, so that front() and back() are the two outermost nails.
            std::ranges::sort(nails, {}, [](const Shown& each) { return each.box.x; });
            for (const Shown& nail : nails)
                EXPECT_TRUE(nail.box.x >= 8 && nail.box.right() <= windowSize().width - 8)
                    << frame.height << " pixels, paws " << paws << ": " << nail.box.x << " to "
                    << nail.box.right();
            // The outermost two, each cut from below at the middle of where it is drawn.
            for (const Shown& nail : {nails.front(), nails.back()}) {
                const Point joint = nail.box.center() - Point{9, 22.5};
                // The tool is first brought 50 points below the joint and then moved up to it, so
                // that it arrives from underneath.
                const Point grip = holdAt(player, findPicture("jzj_qza.png").value(), joint - Point{0, 50});
                player.move(joint + grip);
                player.up();
                // Lets the cut nail go before the next is tried and the rest are counted: 6 - 2 =
                // 4.
                player.wait(0.8);
            }
            EXPECT_EQ(shownNails().size(), 4u) << frame.height << " pixels, paws " << paws;
        }
}

TEST(GroomingRoom, TheCloseUpsBodyCoversTheBackgroundOnEveryWindow) {
    for (const Size frame : kFrameSizes) {
        Player player({.frameSize = frame});
        // Paws 1 are an upper pair and paws 8 a lower one, which use different body pictures.
        for (const auto& [number, body] :
             {std::pair{1, "jzj_body_cat_9.png"}, {8, "jzj_body_tiger_12.png"}}) {
            player.open("OranmentNailScene", number);
            const Rect shown = findPicture(body)->box, background = findPicture("jzj_bg.png")->box;
            // Position and size must both agree, since a body of the right size but shifted would
            // leave a strip of background bare.
            for (const auto& [mine, its] : {std::pair{shown.x, background.x},
                                            {shown.y, background.y},
                                            {shown.width, background.width},
                                            {shown.height, background.height}})
                EXPECT_NEAR(mine, its, 0.01) << frame.height << " pixels, " << body;
        }
    }
}

class CloseUps : public TestWithParam<int> {};

/// The face is found by the ink of its eyes and mouth in the body's picture, by its chin: the foot of the
/// muzzle, which runs on below the mouth in one colour, and by its cheeks, a blush laid at half strength over
/// the fur beside the muzzle. On every window the paws, their nails and the buttons, the mini-game button at
/// the top of its pulse, draw nothing there or within four points of it.
TEST_P(CloseUps, ThePawsAndTheButtonsLeaveTheFaceClear) {
    constexpr Color kInk = Color::hex(0x4A2F45), kBlush = Color::hex(0xFF7FA3);
    // Half strength is the plain average of fur and blush: a red of 101 under the blush's 255
    // gives (101 + 255) / 2 = 178.
    const auto halfBlushed = [kBlush](Color fur) {
        return Color{static_cast<std::uint8_t>((fur.r + kBlush.r) / 2),
                     static_cast<std::uint8_t>((fur.g + kBlush.g) / 2),
                     static_cast<std::uint8_t>((fur.b + kBlush.b) / 2)};
    };
    // The three channel differences are added up and must stay below the limit: with 12,
    // differences of 4, 4 and 3 are alike, but 4, 4 and 4 are not.
    const auto alike = [](Color one, Color other, int within) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < within;
    };
    const Size frame = kFrameSizes[GetParam()];
    Player player(withPixels(frame));
    // Layout is in points and the image in pixels, so distances are multiplied by this whole
    // number of pixels per point.
    const int perPoint = static_cast<int>(frame.width / kSizeDevice.width), margin = 4 * perPoint;
    for (int number = 1; number <= 8; ++number) {
        GameSharedService::getGameInstance()->nailClipped = {};
        player.open("OranmentNailScene", number);
        player.wait(0.1);
        const bool upper = number <= 4;
        // Numbers 1 to 4 are the upper paws of the four pets and 5 to 8 the lower ones of the same
        // pets: 7 gives (7 - 1) % 4 + 1 = 3.
        const std::string_view pet = petWord(petKindOf((number - 1) % 4 + 1));
        Node* body = findPicture(fmt::format("jzj_body_{}_{}.png", pet, upper ? 9 : 12))->node.get();
        Node* paws = findPicture(fmt::format("jzj_body_{}_{}.png", pet, upper ? 2 : 5))->node->parent();
        auto* gameButton = findNode<DailyTaskButton>();
        // Stopped before the scale is set, or the running pulse would change it again.
        gameButton->stopAllActions();
        gameButton->setScale(1.2f); // the top of its pulse
        Node* buttons = gameButton->parent();
        // Hidden for the whole measurement, so the tool's pixels count neither as face nor as
        // something covering it.
        findPicture("jzj_qza.png")->node->setVisible(false);

        // The face is measured with paws and buttons out of sight; otherwise whatever they cover
        // would be missing from it and the overlap could not be noticed.
        paws->setVisible(false);
        buttons->setVisible(false);
        const Image screen = player.image();
        const std::vector<bool> byBody = way::pixelsOf(player, body);
        // Colour alone isn't enough: the pixel must also be drawn by the body, so similar dark
        // spots elsewhere don't widen the face.
        const auto isInk = [&](int x, int y) {
            return byBody[y * screen.width + x] && alike(screen.at(x, y), kInk, 40);
        };
        // Starts as an inside-out box that the first ink pixel turns right. Without any ink, right
        // stays -1 and the assertion after the loop fails. Rows count downwards here, so bottom is
        // the larger y.
        int left = screen.width, top = screen.height, right = -1, bottom = -1;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                if (isInk(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GT(right, left) << pet;
        // Down the middle from the foot of the mouth: past the edge of its ink, then the muzzle to its foot.
        const int middle = (left + right) / 2;
        // Reads the row below y, so callers first check that there is one.
        const auto sameBelow = [&](int y) {
            return alike(screen.at(middle, y + 1), screen.at(middle, y), 12);
        };
        // The first loop goes down through the changing colours at the edge of the ink until two
        // rows agree; the second follows that even colour to its end, which is the chin.
        int chin = bottom;
        while (chin + 1 < screen.height && !sameBelow(chin))
            ++chin;
        const int muzzle = chin;
        while (chin + 1 < screen.height && sameBelow(chin))
            ++chin;
        // Fewer than two points of even colour would mean that the search stopped at something
        // other than the muzzle.
        ASSERT_GT(chin, muzzle + 2 * perPoint) << pet << " shows no muzzle below its mouth";
        // A cheek's outer edge is blush beside the fur that it lies on, a point and a half further out.
        const int reach = 3 * perPoint / 2;
        int cheeksLeft = left, cheeksRight = right;
        // Starting at reach and stopping short of the right edge keeps the outer neighbour, x -
        // reach or x + reach, inside the image.
        for (int y = top; y <= chin; ++y)
            for (int x = reach; x + reach < screen.width; ++x) {
                const int out = x < middle ? x - reach : x + reach;
                if (byBody[y * screen.width + x] && byBody[y * screen.width + out] &&
                    alike(screen.at(x, y), halfBlushed(screen.at(out, y)), 10))
                    cheeksLeft = std::min(cheeksLeft, x), cheeksRight = std::max(cheeksRight, x);
            }
        ASSERT_TRUE(cheeksLeft < left && cheeksRight > right) << pet << " shows no cheeks beside its eyes";
        // The box grows by four points on each side. It may then reach past the image, so the
        // loops below clamp it.
        left = cheeksLeft - margin, right = cheeksRight + margin, top -= margin, bottom = chin + margin;
        paws->setVisible(true);
        buttons->setVisible(true);

        // Paws and buttons are drawn and counted separately, so a failure names the group that is
        // in the way.
        for (Node* near : {paws, buttons}) {
            const std::vector<bool> drawn = way::pixelsOf(player, near);
            int inside = 0;
            for (int y = std::max(top, 0); y <= std::min(bottom, screen.height - 1); ++y)
                for (int x = std::max(left, 0); x <= std::min(right, screen.width - 1); ++x)
                    if (drawn[y * screen.width + x])
                        ++inside;
            EXPECT_EQ(inside, 0) << frame.height << " pixels, " << pet << (upper ? " upper" : " lower")
                                 << (near == paws ? " paws" : " buttons") << ", the face from y "
                                 << top / perPoint << " to " << bottom / perPoint << " points";
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EveryWindow, CloseUps, Range(0, 3));

TEST(GroomingRoom, TheCatsElbowsLieOverItsPawsAndOtherSidePiecesUnder) {
    const auto depths = [](Node* root) {
        std::map<std::string, int> found;
        // A lambda can't name itself, so it is handed to itself as self to walk down the children.
        const auto visit = [&found](const auto& self, Node* node) -> void {
            if (const std::string_view picture = node->shownPicture(); picture.starts_with("jzj_body_"))
                found[std::string(picture)] = node->z();
            for (Node* child : node->children())
                self(self, child);
        };
        visit(visit, root);
        return found;
    };
    Player player;
    using Depths = std::map<std::string, int>;
    for (const auto& [number, sides] :
         {std::pair{1, Depths{{"jzj_body_cat_1.png", 4}, {"jzj_body_cat_3.png", 4}}},
          {5, Depths{{"jzj_body_cat_4.png", 1},
                     {"jzj_body_cat_6.png", 2},
                     {"jzj_body_cat_1.png", 0},
                     {"jzj_body_cat_3.png", 0}}},
          {2, Depths{{"jzj_body_dog_1.png", 1},
                     {"jzj_body_dog_3.png", 2},
                     {"jzj_body_dog_8.png", 0},
                     {"jzj_body_dog_10.png", 0}}}}) {
        player.open("OranmentNailScene", number);
        Depths found = depths(director().runningScene());
        // Takes out the pieces that aren't side pieces. The underscore matters: "_2.png" doesn't
        // match "_12.png", which is why both are listed. What remains must equal the table
        // exactly, so an unexpected extra piece fails too.
        std::erase_if(found, [](const auto& each) {
            return each.first.ends_with("_2.png") || each.first.ends_with("_5.png") ||
                   each.first.ends_with("_7.png") || each.first.ends_with("_9.png") ||
                   each.first.ends_with("_12.png");
        });
        EXPECT_EQ(found, sides) << number;
    }
}

TEST(GroomingRoom, CutTuftsClipsAndTicksSurviveTheDetour) {
    Player player;
    player.open("SpaSecScene");
    groomPet(player);
    const std::size_t standing = tuftsOf("cat").size();
    // Grooming cuts some of the 33 tufts but not all, so a lost cut and a lost tuft would both
    // show after the detour.
    EXPECT_THAT(standing, AllOf(Gt(0u), Lt(33u)));
    player.untilShown("ui_ts.png", 2);
    // A tap here must not lead to the close-up, even while the hints are flashing.
    player.tap({20, 200});
    EXPECT_TRUE(isScene("SpaSecScene"));

    // Two clips on the lower paws land at places 6 and 7 of the twelve: the upper paws have the
    // first six, the lower ones the rest. That leaves 12 - 2 = 10 nails to draw.
    clipNails(player, kLowerPaws, 2);
    EXPECT_THAT(GameSharedService::getGameInstance()->nailClipped,
                ElementsAre(0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(shownNails().size(), 10u);
    EXPECT_EQ(tuftsOf("cat").size(), standing);
    EXPECT_EQ(ticks(), 3u);
    EXPECT_FALSE(shows(kNextButton));

    // The hints flash on the paws again, and stay behind when the pet goes on to the display.
    player.untilShown("ui_ts.png", 2);
    leaveByBook(player);
    // Watches for the whole 1.5 seconds, because a flashing hint could be missed by a single look.
    EXPECT_FALSE(player.waitFor([] { return shows("ui_ts.png"); }, 1.5));
    // With ten nails still uncut the visit pays 80, not the 100 of a finished one.
    EXPECT_EQ(settle(player), 80);
    player.open("SpaSecScene");
    // Once the pet has been paid for, the same pet comes back with its full 33 tufts.
    EXPECT_EQ(tuftsOf("cat").size(), 33u);
}

} // namespace
