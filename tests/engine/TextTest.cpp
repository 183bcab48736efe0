/*
 * Paints labels into textures and checks their pixels and sizes: colour, soft edges, growth,
 * wrapping, alignment and fallback for missing characters. Text uses the real package for its
 * fonts, and its helpers turn a label into an image or into the box around its ink. The last test
 * uses the Pixels fixture directly, since it writes a damaged font into that fixture's package.
 */
#include "Pixels.h"
#include "drive/Package.h"
#include "engine/scene/Label.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Text : public Pixels {
protected:
    Text() { resources::setRoot(drive::packageFolder()); }

    static Image imageOf(Label* label) {
        auto* target = RenderTexture::create(label->size());
        // The target is exactly as large as the label, so the label's corner has to lie on the
        // target's corner or part of it would be cut off.
        label->setAnchor({0, 0});
        target->paint({label});
        return target->image();
    }

    /// The box around what the label paints, in fractions of its size from the top left.
    static Rect inkOf(Label* label) {
        const Image image = imageOf(label);
        // The box starts inside out, so the first inked pixel sets all four sides.
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Pixels less than about half covered are soft edges and do not widen the box.
                if (image.at(x, y).a < 128)
                    continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        const float width = image.width, height = image.height;
        return {left / width, top / height, (right - left) / width, (bottom - top) / height};
    }
};

TEST_F(Text, TakesItsColourAndFadesToNothingAtItsEdges) {
    auto* label = Label::create("Meow", 24);
    label->setColor(kRed);
    const Image image = imageOf(label);
    const auto count = [&](auto test) { return std::ranges::count_if(image.pixels, test); };
    EXPECT_GT(count([](Color pixel) { return pixel == kRed; }), 300);
    EXPECT_GT(count([](Color pixel) { return pixel.a > 0 && pixel.a < 255; }), 100);
    // The image holds premultiplied colours, so a soft pixel is the red scaled down by its own
    // alpha, and no other colour may mix in.
    EXPECT_EQ(count([](Color pixel) { return pixel != kRed.withAlpha(pixel.a).premultiplied(); }), 0);
}

TEST_F(Text, GrowsWithItsSizeWhateverWasSetBefore) {
    const Size small = Label::create("Meow", 12)->size();
    EXPECT_NEAR(Label::create("Meow", 36)->width(), 3 * small.width, 4);
    // The same size is asked for again after a larger one, which must have left nothing behind.
    EXPECT_EQ(Label::create("Meow", 12)->size(), small);
}

TEST_F(Text, WrapsAndAlignsInItsBox) {
    const Size line = Label::create("purr", 16)->size();
    const auto boxed = [&](std::string text, TextStyle style) {
        style.size = 16;
        return Label::create(std::move(text), style);
    };
    // One and a half words fit across, so each of the three takes a line. A height of 0 lets the
    // box grow with its text.
    EXPECT_EQ(boxed("purr purr purr", {.box = {line.width * 1.5, 0}})->height(), 3 * line.height);
    EXPECT_EQ(boxed("purr\n\npurr", {})->size(), Size(line.width, 3 * line.height));
    // There is no space to break at, so the word itself is split in two.
    EXPECT_EQ(boxed("purrpurr", {.box = {line.width + 2, 0}})->height(), 2 * line.height);

    const auto inkAt = [&](Align across, VerticalAlign down) {
        return inkOf(boxed("HH", {.box = {200, 200}, .align = across, .verticalAlign = down})).center();
    };
    for (const auto& [found, wanted] :
         {std::pair{inkAt(Align::Left, VerticalAlign::Bottom), Point{0.05, 0.95}},
          {inkAt(Align::Center, VerticalAlign::Middle), {0.5, 0.5}},
          {inkAt(Align::Right, VerticalAlign::Top), {0.95, 0.05}}}) {
        EXPECT_NEAR(found.x, wanted.x, 0.02);
        EXPECT_NEAR(found.y, wanted.y, 0.02);
    }
}

TEST_F(Text, TakesWhatItsFontLacksFromTheFallback) {
    // Without the fallback, both would be the font's one sign for a missing character.
    EXPECT_NE(imageOf(Label::create("A猫", 24)).pixels, imageOf(Label::create("A犬", 24)).pixels);
    // The character from the fallback is as wide as the font size, 24, and the letters around it
    // keep their widths.
    EXPECT_NEAR(Label::create("A猫B", 24)->width(), Label::create("AB", 24)->width() + 24, 2);
    EXPECT_EQ(imageOf(Label::create("AB", {.size = 24, .font = "Absent.ttf"})).pixels,
              imageOf(Label::create("AB", 24)).pixels);
    // The last two are broken UTF-8: a character cut after two of its three bytes, and bytes that
    // can start none. The box is one point wide, so wrapping must come to an end although nothing
    // fits. Returning at all is the test.
    for (const char* odd : {"", " ", "\n", "\xE7\x8C", "\x80\xFF\xFF"})
        imageOf(Label::create(odd, {.size = 24, .box = {1, 0}}));
}

TEST_F(Pixels, ADamagedFontShowsNothingAndIsNamedOnce) {
    package.write("bad.ttf", "no font");
    LoggedErrors logged;
    // Both sizes ask for the same damaged file, and still it is named once.
    for (const float size : {12, 20})
        EXPECT_EQ(cellsOf(centred(Label::create("Meow", {.size = size, .font = "bad.ttf"}))),
                  Cells(6, "......"));
    EXPECT_THAT(logged.lines, ElementsAre(HasSubstr("bad.ttf")));
}

} // namespace
} // namespace engine
