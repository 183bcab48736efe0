/*
 * Paints with simulated fingers or direct calls, then reads the colours back. There are two places
 * to look: paintAt reads a texture of the canvas, while player.colorAt reads the screen, where
 * paper, start picture and the auxiliary texture count too. Pens with a centre line keep it in the
 * auxiliary texture until a finger lifts, so the two can differ in the middle of a stroke. The
 * fixture opens a new studio for each test, and the brush set on its canvas stays until another
 * replaces it.
 */
#include "Studio.h"
#include "engine/input/TouchDispatcher.h"

#include <set>

using namespace engine;
using namespace PintraDraw;

namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

class Painting : public testing::Test {
protected:
    void SetUp() override { player.open("DrawScene"); }

    void strokeAt(float y, Brush* brush) {
        penCanvas()->setBrush(brush);
        player.drag({40, y}, {280, y});
    }

    /// The colours along the middle of such a stroke.
    static std::vector<Color> along(int y) {
        const Image image = penCanvas()->getRenderTexture()->image();
        // Rows are stored from the top and y counts from the bottom, hence the subtraction.
        // Columns 60 to 260 stay 20 points clear of both ends of the stroke.
        const Color* row = &image.pixels[(image.height - y * Texture::kDensity) * image.width];
        return {row + 60 * Texture::kDensity, row + 260 * Texture::kDensity};
    }

    Player player{withPixels()};
};

} // namespace

TEST_F(Painting, EachPenLeavesItsOwnKindOfLine) {
    using testing::Each;
    strokeAt(50, make<NormalPen>(kRed));
    EXPECT_THAT(along(50), Each(kRed));
    EXPECT_THAT(along(58), Each(colors::clear));

    strokeAt(120, make<LightPen>(kBlue));
    EXPECT_THAT(along(120), Each(colors::white));
    // The glow is full 8 points from the middle and has partly faded at 22.
    EXPECT_GT(paintAt({160, 128}).b, 250);
    EXPECT_EQ(paintAt({160, 128}).r, 0);
    EXPECT_THAT(paintAt({160, 142}).b, testing::AllOf(testing::Gt(20), testing::Lt(200))) << "the glow";

    strokeAt(200, make<DoubleColorPen>(kBlue, kRed));
    // The second colour makes the centre line and the first the rim, seen here 7 points off the
    // middle.
    EXPECT_THAT(along(200), Each(kRed));
    EXPECT_THAT(along(207), Each(kBlue));

    strokeAt(260, make<ChalkPen>(kRed));
    const auto chalk = along(260);
    EXPECT_GT(std::ranges::count_if(chalk, [](Color c) { return c.r > 160 && c.b == 0; }), 100);
    EXPECT_GT(std::ranges::count_if(chalk, [](Color c) { return c.a < 80; }), 20) << "the grain";

    strokeAt(320, make<RandomColorPen>());
    std::set<std::tuple<int, int, int>> hues;
    // Takes 15 samples, from 48 to 272. Neighbours may share a colour, so fewer than half need to
    // differ.
    for (int x = 48; x < 280; x += 16) {
        const Color color = paintAt({x, 320});
        hues.emplace(color.r, color.g, color.b);
    }
    EXPECT_GE(hues.size(), 7u);
}

TEST_F(Painting, ATouchLeavesOneStampHoweverFarItMoves) {
    strokeAt(100, make<Stamp>("stamp_12.png"));
    EXPECT_EQ(paintAt({40, 100}).a, 255);
    EXPECT_EQ(paintAt({90, 100}).a, 0);
    EXPECT_EQ(paintAt({280, 100}).a, 0);
}

TEST_F(Painting, TheEraserTakesPaintAndTheStartPictureButNotTheBackground) {
    // Read while the studio is still empty, before the start picture covers the paper.
    const Color paper = player.colorAt({160, 200});
    player.open("DrawScene", 2);
    strokeAt(200, make<NormalPen>(kRed));
    ASSERT_EQ(player.colorAt({160, 200}), kRed);
    // Without the start picture here, the eraser would have nothing to prove at this height.
    ASSERT_NE(player.colorAt({160, 260}), paper);

    player.tap("draw_xp.png");
    player.drag({160, 100}, {160, 300});
    EXPECT_EQ(player.colorAt({160, 200}), paper);
    // The eraser passes at x = 160: 12 points off is still wiped, 20 points off is not.
    EXPECT_EQ(player.colorAt({172, 260}), paper);
    EXPECT_EQ(player.colorAt({180, 200}), kRed);
}

TEST_F(Painting, TheCentreLineStaysOnTopOfItsStrokeUntilAFingerLifts) {
    penCanvas()->setBrush(make<DoubleColorPen>(kBlue, kRed));
    player.down({100, 200});
    for (const Point corner : {Point{220, 200}, {160, 260}, {160, 140}})
        player.move(corner);
    // The last leg runs down x = 160 across the first leg at y = 200. This point is on the rim of
    // the last leg but on the centre line of the first, so the texture has turned blue while the
    // auxiliary texture keeps red on top.
    EXPECT_EQ(player.colorAt({167, 200}), kRed) << "where the stroke has crossed itself";
    EXPECT_EQ(paintAt({167, 200}), kBlue);

    touchDispatcher().cancelAll();
    EXPECT_EQ(paintAt({167, 200}), kBlue) << "a cancel changes nothing";
    EXPECT_EQ(paintAt(penCanvas()->getAuxRenderTexture(), {167, 200}), kRed);
    EXPECT_EQ(player.colorAt({167, 200}), kRed);

    // Lifting this finger moves the waiting centre line into the main texture and empties the
    // auxiliary one.
    player.tap({60, 60});
    EXPECT_EQ(paintAt({167, 200}), kRed);
    EXPECT_EQ(paintAt(penCanvas()->getAuxRenderTexture(), {167, 200}), colors::clear);
}

TEST_F(Painting, TwoFingersDrawNothingBetweenThem) {
    player.down({60, 100});
    player.useFinger(1);
    player.down({260, 100});
    player.useFinger(0);
    player.move({60, 200});
    EXPECT_EQ(paintAt({60, 104}).a, 255);
    // Halfway between the fingers: paint here would mean that one finger's point was joined to the
    // other's.
    EXPECT_EQ(paintAt({160, 103}).a, 0);
}

TEST_F(Painting, AnEventIsOneBatchForEachTexture) {
    PenSettings settings;
    for (const PenType type : kPenTypes) {
        settings.type = type;
        penCanvas()->setBrush(settings.makeBrush());
        const std::size_t before = canvas().batchCount();
        // The line is about 486 points long, yet its many stamps have to go out together. Pens
        // with a core also paint the auxiliary texture, which makes two batches.
        penCanvas()->touchMovedAtPoint({10, 10}, {300, 400});
        const bool hasCore = type == PenType::Highlighter || type == PenType::TwoColor;
        EXPECT_EQ(canvas().batchCount() - before, hasCore ? 2u : 1u) << indexOf(type);
    }
}

TEST_F(Painting, ALineLeavesItsEndToTheNextAndStampsEveryPointForAStepBelowOne) {
    struct Case {
        float length;
        int step;
        std::size_t stamps;
        float last;
    };
    const auto line = [](float length, int step) {
        std::vector<Point> points;
        penCanvas()->getRenderTexture()->paint([&](Canvas&) {
            DrawPenCanvas::drawLine({}, {length, 0}, Sprite::create(kRoundTip), step, false, &points);
        });
        return points;
    };
    // Stamps start at 0 and leave out the end, where the next line begins: 12 with step 6 gives 0
    // and 6. A line shorter than a step still gets one stamp, and steps of 0 and -3 count as 1.
    for (const auto [length, step, stamps, last] :
         {Case{0.4f, 1, 1, 0}, {10.7f, 1, 10, 9}, {12, 6, 2, 6}, {12, 0, 12, 11}, {12, -3, 12, 11}}) {
        // Run under this check first, since adding a step of 0 or -3 would never reach the end of
        // the line.
        ASSERT_ENDS(line(length, step)) << " with step " << step;
        const std::vector<Point> points = line(length, step);
        ASSERT_EQ(points.size(), stamps) << length;
        EXPECT_FLOAT_EQ(points.back().x, last) << length;
    }
}

TEST_F(Painting, ABrushWithoutItsPictureIsLoggedAndPaintsNothing) {
    penCanvas()->setBrush(make<Stamp>("no_such_stamp.png"));
    std::string logged;
    try {
        // The failure comes out at the next step and not from setBrush, which is why only this
        // call is in the try block.
        player.step();
    } catch (const Failure& failure) {
        logged = failure.what();
    }
    EXPECT_THAT(logged, testing::HasSubstr("no_such_stamp.png"));
    player.tap({160, 200});
    EXPECT_EQ(paintAt({160, 200}), colors::clear);
}
