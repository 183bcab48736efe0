/*
 * Checks effect nodes by what they paint, which cellsOf() reads back as letters for a square of 6
 * by 6 cells of 10 units, top row first.
 */
#include "Pixels.h"
#include "engine/effect/ClippingNode.h"
#include "engine/effect/ProgressTimer.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Scale9Sprite.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

using EffectPixels = Pixels;

// The 3 by 3 cells become 6 by 4: the corners stay one cell, the middle column grows to four and
// the middle row to two.
TEST_F(EffectPixels, Scale9StretchesTheMiddleAndKeepsTheCorners) {
    writeCells("frame.png", {"rb.", "bbb", ".br"});
    auto* frame = centred(Scale9Sprite::create("frame.png"));
    frame->setSize({60, 40});
    EXPECT_EQ(cellsOf(frame), (Cells{"......", "rbbbb.", "bbbbbb", "bbbbbb", ".bbbbr", "......"}));
}

TEST_F(EffectPixels, AProgressTimerUncoversItsPicture) {
    writeCells("fill.png", {"rrbbbb", "rrbbbb", "rrbbbb", "rrrrrr", "rrrrrr", "rrrrrr"});
    auto* bar = centred(ProgressTimer::create("fill.png"));
    EXPECT_EQ(cellsOf(bar), Cells(6, "......"));
    // Half of six columns. The picture is uncovered, not squeezed, so "rrbbbb" shows as "rrb".
    bar->setPercentage(50);
    EXPECT_EQ(cellsOf(bar), (Cells{"rrb...", "rrb...", "rrb...", "rrr...", "rrr...", "rrr..."}));

    auto* clock = centred(ProgressTimer::create("fill.png", ProgressTimer::Kind::Radial));
    // The hand goes clockwise from the top, so 75 percent leaves out the upper left quarter.
    clock->setPercentage(75);
    EXPECT_EQ(cellsOf(clock), (Cells{"...bbb", "...bbb", "...bbb", "rrrrrr", "rrrrrr", "rrrrrr"}));
    // More than 100 counts as full.
    clock->setPercentage(250);
    EXPECT_EQ(cellsOf(clock).front(), "rrbbbb");
}

TEST_F(EffectPixels, AClippingNodeShowsItsChildrenInTheStencilsShape) {
    writeCells("cup.png", {"rrrr", "rrrr", "rrrr", ".rr."});
    auto* table = ColorLayer::create(kRed, {kSide, 20});
    auto* cup = table->addChild(ClippingNode::create(centred(Sprite::create("cup.png"))));
    // The juice reaches up to 40, one cell below the cup's rim at 50. The stencil's own red is not
    // painted, and the table shows beside its narrow foot.
    auto* juice = cup->addChild(ColorLayer::create(kBlue, {kSide, 40}));
    EXPECT_EQ(cellsOf(table), (Cells{"......", "......", ".bbbb.", ".bbbb.", "rrbbrr", "rrrrrr"}));

    juice->setY(-10);
    cup->stencil()->setX(20);
    EXPECT_EQ(cellsOf(table), (Cells{"......", "......", "......", "bbbb..", "rbbrrr", "rrrrrr"}));
}

TEST_F(EffectPixels, AScrollViewShowsNothingBeyondItsEdges) {
    auto* view = ScrollView::create({40, 30}, ColorLayer::create(kBlue, {kSide, 100}));
    view->setPosition({10, 10});
    // The content of 60 by 100 is larger than the view, which spans 10 to 50 across and 10 to 40
    // up.
    view->scrollTo(-20);
    EXPECT_EQ(cellsOf(view), (Cells{"......", "......", ".bbbb.", ".bbbb.", ".bbbb.", "......"}));
}

} // namespace
} // namespace engine
