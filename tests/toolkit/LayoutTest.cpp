/*
 * Checks layout arithmetic, polygon hits, text parsing and labels against exact numbers, without
 * opening a game screen. The label tests run on a Stage whose package holds digit pictures of a
 * known size, so that positions can be worked out by hand.
 */
#include "engine/Stage.h"
#include "engine/TestPackage.h"
#include "toolkit/LayoutUtilities.h"
#include "toolkit/OutlinedSprite.h"
#include "toolkit/PolygonHitTester.h"
#include "toolkit/VXImageLabelSprite.h"
#include "toolkit/WQLanguages.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

TEST(Layout, PinnedLayersMoveApartOnATallScreen) {
    director().setDesignSize({320, 568});
    EXPECT_FLOAT_EQ(LayoutUtilities::calculateFillScaleTimes(), 568.f / 480);
    auto* scene = Scene::create();
    // The screen is 568 - 480 = 88 taller than the layout, so the top layer moves up by 88 and the
    // bottom one stays.
    EXPECT_EQ(addPinnedLayer(scene, anchor::top)->toWorld({160, 480}), Point(160, 568));
    EXPECT_EQ(addPinnedLayer(scene, anchor::bottom)->toWorld({160, 0}), Point(160, 0));

    auto* narrow = Layer::create();
    // The width would allow a scale of 320 / 100 = 3.2 and the height 568 / 284 = 2. The smaller
    // one applies, so the layer becomes 200 wide and starts at 320 - 200 = 120.
    LayoutUtilities::scaleLayerToRightTop(narrow, {100, 284});
    EXPECT_EQ(narrow->toWorld({}), Point(120, 0));
    EXPECT_EQ(narrow->toWorld({100, 284}), Point(320, 568));
}

TEST(Layout, AGridFillsFromTheTopLeft) {
    // Seven cells in three columns make three rows, 150 high. Cell 6 is the first of the third
    // row, so its top is at 150 - 2 * 50 = 50.
    constexpr GridLayout kGrid{7, 3, {100, 50}};
    EXPECT_EQ(kGrid.cellTop(2), Point(250, 150));
    EXPECT_EQ(kGrid.cellTop(6), Point(50, 50));
    // Six cells fill two rows exactly and add no empty third. The extra parentheses keep the macro
    // from splitting at the commas.
    EXPECT_EQ((GridLayout{6, 3, {100, 50}}.height()), 100);
}

TEST(Polygon, FollowsTheEvenOddRule) {
    // The outline crosses itself at (5, 5). A ray to the right from (1, 5) meets three edges and
    // one from (5, 8) meets two, so only the first point is inside.
    const PolygonHitTester bowTie({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    EXPECT_TRUE(bowTie.hitInside({1, 5}));
    EXPECT_TRUE(bowTie.hitInside({9, 5}));
    EXPECT_FALSE(bowTie.hitInside({5, 8}));
    EXPECT_FALSE(bowTie.hitInside({-1, 5}));
    EXPECT_FALSE(PolygonHitTester().hitInside({}));
}

TEST(Texts, ParsesQuotedEntriesAndSkipsTheRest) {
    const std::string longText(20000, 'x');
    // The stray quote must not swallow the entry after it, a repeated key takes the later value,
    // and a last value without its closing quote still counts.
    EXPECT_THAT(WQLanguages::parse(R"(// note
        "a" = "first"; "alone"; "; "a" = "later"; "long" = ")" +
                                   longText + R"("; "last" = "open)"),
                ElementsAre(Pair("a", "later"), Pair("last", "open"), Pair("long", longText)));
}

TEST(Texts, KnownFontNamesGiveTheirFilesAndOthersTheDefault) {
    for (const auto& [name, file] : {std::pair{"LHF Bell Boy", "LHF_Bell_Boy.ttf"},
                                     {"Impact", "Impact.ttf"},
                                     {"MicrosoftNewTaiLue-Bold", "NTAILUB.TTF"},
                                     {"LHFComicCaps-Bold", ""},
                                     {"Arial", ""}})
        EXPECT_EQ(getFont(name), file) << name;
}

class Labels : public Stage {
protected:
    Labels() {
        // All digits are 12 wide, so a space of 2 makes steps of 14.
        for (int digit = 0; digit < 10; ++digit)
            package.writePicture(fmt::format("{}.png", digit), 12, 20);
    }
    TestPackage package;
};

TEST_F(Labels, PicturesAreAlignedAndUnknownCharactersSkipped) {
    auto* label = VXImageLabelSprite::createNumber("{}.png", 309, Align::Center, 2);
    // The space after the last digit counts too: 3 * 14 = 42, and half of that lies left of the
    // centre.
    EXPECT_THAT(childrenXs(label), ElementsAre(-21, -7, 7));
    label->setTextWithSpace("3?05", 2, Align::Right);
    EXPECT_THAT(childrenXs(label), ElementsAre(-42, -28, -14));

    label->setTextWithSpace("12", 2, Align::Left);
    EXPECT_THAT(childrenXs(label), ElementsAre(0, 14)) << "two characters keep the space";
    label->setAlignment(Align::Left);
    label->setText("7");
    label->setText("12");
    EXPECT_THAT(childrenXs(label), ElementsAre(0, 12)) << "a single character clears the space";
}

TEST_F(Labels, ACountStartsFromTheLastTarget) {
    auto* label = scene->addChild(VXImageLabelSpriteFormated::create(Align::Left));
    label->mapDigits("{}.png");
    label->setText("100", 1);
    wait(0.5f);
    EXPECT_EQ(label->shownText(), "50");
    // The count goes on from the target 100, not from the 50 on screen, so halfway to 120 it shows
    // 110.
    label->setText("120", 1);
    wait(0.5f);
    EXPECT_EQ(label->shownText(), "110");
    // Without a duration the text is set at once, and the running count must not overwrite it.
    label->setText("7");
    wait(1);
    EXPECT_EQ(label->shownText(), "7");
}

TEST_F(Labels, AnOutlineMakesRoomForItsBorderAndShadow) {
    package.writePicture("word.png", 100, 30);
    auto* word = Sprite::create("word.png");
    auto* outlined = make<OutlinedSprite>(word, Outline{.borderWidth = 2, .shadowOffset = {3, -3}}, 9);
    // 100 + 2 * 2 + 3 = 107 and 30 + 2 * 2 + 3 = 37. The shadow falls downwards, so the word moves
    // up by 3 as well as by its border.
    EXPECT_EQ(outlined->size(), Size(107, 37));
    EXPECT_EQ(word->position(), Point(52, 20));
    EXPECT_EQ(outlined->getShadowRenderTexture()->position(), Point(55, 17));

    outlined->setShadowOffset({});
    outlined->setBorderWidth(0);
    EXPECT_EQ(outlined->size(), Size(100, 30));
    EXPECT_EQ(outlined->children().size(), 1u);
}

} // namespace
