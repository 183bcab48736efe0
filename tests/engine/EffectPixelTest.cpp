#include "TestPackage.h"
#include "engine/backend/Backend.h"
#include "engine/effect/ClippingNode.h"
#include "engine/effect/ProgressTimer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/widget/Scale9Sprite.h"
#include "engine/widget/ScrollView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr int kSide = 60;
constexpr int kCell = 10;

class EffectPixels : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        auto real = sdlBackend({.frameSize = {64, 96}, .offscreen = true, .mute = true}, problem);
        ASSERT_TRUE(real) << problem;
        backend() = std::move(*real);
    }

    /// Writes a picture of square cells: r is red, b is blue and the rest is clear.
    void writeCells(std::string_view name, const std::vector<std::string>& rows) {
        constexpr int kPixels = kCell * Texture::kDensity;
        Image image = Image::filled(std::ssize(rows[0]) * kPixels, std::ssize(rows) * kPixels, colors::clear);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (const char cell = rows[y / kPixels][x / kPixels]; cell != '.')
                    image.at(x, y) = cell == 'r' ? kRed : kBlue;
        package.write(name, image);
    }

    /// What the node paints in the middle of each cell of a square, in the same letters.
    static std::vector<std::string> cellsOf(Node* node) {
        auto* target = RenderTexture::create({kSide, kSide});
        target->paint({node});
        const Image image = target->image();
        std::vector<std::string> rows(kSide / kCell);
        for (int y = kCell / 2; y < kSide; y += kCell) {
            for (int x = kCell / 2; x < kSide; x += kCell) {
                const Color pixel = image.at(x * Texture::kDensity, y * Texture::kDensity);
                rows[y / kCell] += pixel == kRed ? 'r' : pixel == kBlue ? 'b' : pixel.a == 0 ? '.' : '?';
            }
        }
        return rows;
    }

    template <class T>
    static T* centred(T* node) {
        node->setPosition({kSide / 2, kSide / 2});
        return node;
    }

    using Cells = std::vector<std::string>;
    TestPackage package;
};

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
    bar->setPercentage(50);
    EXPECT_EQ(cellsOf(bar), (Cells{"rrb...", "rrb...", "rrb...", "rrr...", "rrr...", "rrr..."}));

    auto* clock = centred(ProgressTimer::create("fill.png", ProgressTimer::Kind::Radial));
    clock->setPercentage(75);
    EXPECT_EQ(cellsOf(clock), (Cells{"...bbb", "...bbb", "...bbb", "rrrrrr", "rrrrrr", "rrrrrr"}));
    clock->setPercentage(250);
    EXPECT_EQ(cellsOf(clock).front(), "rrbbbb");
}

TEST_F(EffectPixels, AClippingNodeShowsItsChildrenInTheStencilsShape) {
    writeCells("cup.png", {"rrrr", "rrrr", "rrrr", ".rr."});
    auto* table = ColorLayer::create(kRed, {kSide, 20});
    auto* cup = table->addChild(ClippingNode::create(centred(Sprite::create("cup.png"))));
    auto* juice = cup->addChild(ColorLayer::create(kBlue, {kSide, 40}));
    EXPECT_EQ(cellsOf(table), (Cells{"......", "......", ".bbbb.", ".bbbb.", "rrbbrr", "rrrrrr"}));

    juice->setY(-10);
    cup->stencil()->setX(20);
    EXPECT_EQ(cellsOf(table), (Cells{"......", "......", "......", "bbbb..", "rbbrrr", "rrrrrr"}));
}

TEST_F(EffectPixels, AScrollViewShowsNothingBeyondItsEdges) {
    auto* view = ScrollView::create({40, 30}, ColorLayer::create(kBlue, {kSide, 100}));
    view->setPosition({10, 10});
    view->scrollTo(-20);
    EXPECT_EQ(cellsOf(view), (Cells{"......", "......", ".bbbb.", ".bbbb.", ".bbbb.", "......"}));
}

} // namespace
} // namespace engine
