/*
 * Checks painting through real GL: blends, sprites, render textures, saved and damaged pictures,
 * and the finished frame. A test paints into a render texture, or has the director draw a frame,
 * and reads the pixels back, as letters where the colours are pure and through isNear() where
 * rounding or JPEG shifts them. Colours read back have their alpha multiplied in, so half
 * transparent red is (128, 0, 0, 128).
 */
#include "Pixels.h"
#include "engine/io/SaveFolder.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureCache.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Painting = Pixels;
using testing::ElementsAre;
using testing::HasSubstr;

// The channel that is furthest off decides, alpha included. A failure prints the colour found.
testing::AssertionResult isNear(Color found, Color wanted, int tolerance = 2) {
    if (std::max({std::abs(found.r - wanted.r), std::abs(found.g - wanted.g), std::abs(found.b - wanted.b),
                  std::abs(found.a - wanted.a)}) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} {} {} {}", found.r, found.g, found.b, found.a);
}

// Normal adds the red and keeps 127 of the blue's 255. Erase keeps the same share but adds no red,
// Mask keeps 128, and Add sums up and stops at 255. Inside paints like Normal where something lies
// beneath, and nothing on clear.
TEST_F(Painting, EachBlendCombinesAHalfTransparentPictureInItsOwnWay) {
    package.write("red.png", Image::filled(8, 8, kRed.withAlpha(128).premultiplied()));
    const struct {
        Blend blend;
        Color under, result;
    } cases[] = {
        {Blend::Normal, kBlue, {128, 0, 127, 255}},    {Blend::Normal, colors::clear, {128, 0, 0, 128}},
        {Blend::Add, kBlue, {128, 0, 255, 255}},       {Blend::Erase, kBlue, {0, 0, 127, 127}},
        {Blend::Mask, kBlue, {0, 0, 128, 128}},        {Blend::Inside, kBlue, {128, 0, 127, 255}},
        {Blend::Inside, colors::clear, colors::clear},
    };
    auto* target = RenderTexture::create({4, 4});
    auto* sprite = Sprite::create("red.png");
    sprite->setPosition({2, 2});
    for (const auto& [blend, under, result] : cases) {
        target->clear(under);
        sprite->setBlend(blend);
        target->paint({sprite});
        EXPECT_TRUE(isNear(target->image().at(4, 4), result)) << "blend " << static_cast<int>(blend);
    }
}

TEST_F(Painting, SpritesFlipCropAndTurnClockwise) {
    writeCells("flag.png", {"rb", "b."});
    auto* flag = Sprite::create("flag.png");
    // Centred here, the 2 by 2 cells fill the upper left of the square, which is the part corner()
    // reads.
    flag->setPosition({10, 50});
    const auto corner = [&] {
        const Cells cells = cellsOf(flag);
        return cells[0].substr(0, 2) + "/" + cells[1].substr(0, 2);
    };
    EXPECT_EQ(corner(), "rb/b.");
    flag->setRotation(90);
    EXPECT_EQ(corner(), "br/.b");
    flag->setRotation(0);
    flag->setFlipY(true);
    EXPECT_EQ(corner(), "b./rb");
    flag->setFlipX(true);
    EXPECT_EQ(corner(), ".b/br");
    // The rectangle counts from the picture's top, so the row "rb" stays, and the flip across that
    // is still set shows it as "br". The sprite is now one cell high, hence the new y of 55.
    flag->setTextureRect({0, 0, 20, 10});
    flag->setY(55);
    EXPECT_EQ(corner(), "br/..");
}

TEST_F(Painting, ACharacterMapLeavesAGapForWhatItLacks) {
    writeCells("digits.png", {"rb", "br"});
    // Cells count along the rows from '0', so 2 and 3 are the lower row, "br". The x has no cell,
    // yet keeps its width.
    auto* label = CharMapLabel::create("01x23", "digits.png", {kCell, kCell}, '0');
    label->setPosition({25, 55});
    EXPECT_EQ(cellsOf(label).front(), "rb.br.");
}

TEST_F(Painting, ARenderTextureKeepsStrokesAndErasuresAndShowsThemUpright) {
    writeCells("brush.png", {"rr", "bb"});
    auto* paper = centred(RenderTexture::create({kSide, kSide}));
    auto* holder = Node::create();
    holder->setPosition({500, 500}); // An ancestor's place does not count.
    auto* brush = holder->addChild(Sprite::create("brush.png"));
    const auto stamp = [&](Point at, Blend blend) {
        brush->setPosition(at);
        brush->setBlend(blend);
        paper->paint({brush});
    };
    stamp({10, 50}, Blend::Normal);
    stamp({30, 50}, Blend::Normal);
    // Covers columns 1 and 2 of the second and third rows, so "bbbb" loses its middle.
    stamp({20, 40}, Blend::Erase);
    EXPECT_EQ(cellsOf(paper), (Cells{"rrrr..", "b..b..", "......", "......", "......", "......"}));
}

TEST_F(Painting, ARenderTextureMadeWhilePaintingStartsClearAndLeavesThatPaintingAsItWas) {
    auto* paper = RenderTexture::create({kSide, kSide});
    RenderTexture* made = nullptr;
    paper->paint([&](Canvas& canvas) {
        canvas.pushClip({0, 0, kCell, kCell});
        // The new texture has to be cleared in the midst of another painting. The outer target and
        // its clip must hold again for the fill, or the red would land in the new texture or spill
        // out of the lower left cell.
        made = RenderTexture::create({kSide, kSide});
        canvas.fill({}, {0, 0, kSide, kSide}, kRed);
        canvas.popClip();
    });
    EXPECT_EQ(cellsOf(centred(paper)), (Cells{"......", "......", "......", "......", "......", "r....."}));
    EXPECT_EQ(cellsOf(centred(made)), Cells(6, "......"));
}

TEST_F(Painting, ASavedRenderTextureLoadsAsItWasLastSaved) {
    auto* paper = RenderTexture::create({8, 8});
    const auto savedAs = [&](std::string_view name, Color color) {
        paper->clear(color);
        EXPECT_TRUE(paper->save(name));
        auto* copy = Sprite::create(saveFolder().pathOf(name));
        EXPECT_EQ(copy->size(), paper->size());
        // Emptied so that the pixel read comes from the copy alone.
        paper->clear();
        paper->paint({copy});
        return paper->image().at(2, 13);
    };
    EXPECT_TRUE(isNear(savedAs("a.png", kRed), kRed));
    // The same name with a new picture: one remembered from the first save would still be red.
    // Blue at alpha 100 reads back as 100.
    EXPECT_TRUE(isNear(savedAs("a.png", kBlue.withAlpha(100)), {0, 0, 100, 100}));
    EXPECT_TRUE(isNear(savedAs("a.jpg", kBlue), kBlue, 6));
    // JPEG data begins with these two bytes, so the name's ending chose the format.
    EXPECT_TRUE(saveFolder().read("a.jpg")->starts_with("\xFF\xD8"));
}

TEST_F(Painting, APackagedJpegHasTheSizeOfItsHeaderAndShowsItsColours) {
    Image picture = Image::filled(3 * kCell * Texture::kDensity, kCell * Texture::kDensity, kBlue);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < kCell * Texture::kDensity; ++x)
            picture.at(x, y) = kRed;
    package.write("flag.jpg", encodeImage(picture, ImageFormat::Jpeg));
    // In units, that is pixels divided by the density.
    EXPECT_EQ(pictures().sizeOf("flag.jpg"), Size(3 * kCell, kCell));
    auto* flag = Sprite::create("flag.jpg");
    flag->setPosition({15, 5});
    auto* target = RenderTexture::create({3 * kCell, kCell});
    target->paint({flag});
    const Image shown = target->image();
    const int middle = kCell / 2 * Texture::kDensity;
    EXPECT_TRUE(isNear(shown.at(middle, middle), kRed, 8));
    // The centre of the third cell, 25 units across, well away from the edge between the colours,
    // which JPEG blurs.
    EXPECT_TRUE(isNear(shown.at(5 * middle, middle), kBlue, 8));
}

TEST_F(Painting, TheGoodCopyTakesOverFromADamagedSavedPicture) {
    ASSERT_TRUE(saveFolder().open(package.pathOf("save")));
    auto* paper = RenderTexture::create({kSide, kSide});
    paper->clear(kBlue);
    for (const std::string name : {"pages/1.png", "pages/1.jpg"}) {
        ASSERT_TRUE(paper->save(name));
        // The file is read straight from disk next, so the save must have reached it.
        saveFolder().flush();
        const std::string path = saveFolder().pathOf(name);
        const std::string whole = *Disk::read(path);
        // Goes past the save folder, so the good copy stays whole while this file loses its last
        // 20 bytes.
        ASSERT_TRUE(Disk().write(path, whole.substr(0, whole.size() - 20)));

        EXPECT_EQ(pictures().sizeOf(path), paper->size()) << name;
        // Brings the repair to disk, with the damaged file kept beside it.
        saveFolder().flush();
        EXPECT_EQ(Disk::read(path), whole) << name;
        EXPECT_TRUE(Disk::isFile(path + ".damaged")) << name;
    }
}

TEST_F(Painting, TheFrameShowsTheSceneUprightTintedAndFaded) {
    package.writePicture("white.png", 160, 240);
    auto* scene = Scene::create();
    auto* sprite = scene->addChild(Sprite::create("white.png"));
    sprite->setPosition({80, 360});
    sprite->setColor({200, 100, 0});
    sprite->setOpacity(128);
    director().runScene(scene);
    director().step();
    director().draw();

    const Image frame = backend().painter->read();
    ASSERT_EQ(Size(frame.width, frame.height), backend().window->frameSize());
    // The 320 by 480 units shrink by 5, so the sprite's centre, 80 across and 480 - 360 = 120 from
    // the top, is pixel (16, 24). The opacity turns 200 into 200 * 128 / 255, about 100. The two
    // points below would be lit if the frame were upside down or mirrored.
    EXPECT_TRUE(isNear(frame.at(16, 24), {100, 50, 0}));
    EXPECT_EQ(frame.at(16, 72), colors::black);
    EXPECT_EQ(frame.at(48, 24), colors::black);
}

TEST_F(Painting, APictureThatDoesNotLoadIsEmptyAndNamedOnce) {
    const std::string png = encodeImage(Image::filled(64, 64, kRed), ImageFormat::Png);
    package.write("cut.png", png.substr(0, png.size() / 2));
    package.write("text.png", "no picture");
    package.write("junk.jpg", "\xFF\xD8 no picture");
    LoggedErrors logged;
    for (const char* name : {"missing.png", "cut.png", "text.png", "junk.jpg"}) {
        // The sprite asks for the same name again, yet one line is logged for both.
        EXPECT_FALSE(pictures().get(name));
        EXPECT_EQ(cellsOf(centred(Sprite::create(name))), Cells(6, "......"));
        EXPECT_THAT(std::exchange(logged.lines, {}), ElementsAre(HasSubstr(name)));
    }
}

} // namespace
} // namespace engine
