// The baker on small sources of its own.
#include "bake/DataFiles.h"
#include "bake/Files.h"
#include "bake/Oven.h"
#include "bake/Pictures.h"
#include "bake/Pixels.h"
#include "bake/Scratch.h"
#include "bake/Strip.h"

#include <array>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Opaque colours as 0xRRGGBBAA, the order in which Pixels::at gives them.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;

// Gives each test an empty source folder and a place to bake to. A test writes its sources with
// write, draw or drawOne, calls bake, and looks at the results through baked and picture.
class Baker : public testing::Test {
protected:
    void write(const Path& name, const std::string& text) {
        create_directories((assets_ / name).parent_path());
        writeFile(assets_ / name, text);
    }
    void draw(const std::string& name, const std::string& elements) {
        write("pictures/" + name, "<svg>" + elements + "</svg>");
    }
    /// A source with one picture of 10 x 10 points, whose id is "it".
    void drawOne(const std::string& name, const std::string& attributes, const std::string& elements) {
        draw(name, "<svg id='it' width='10' height='10' " + attributes + '>' + elements + "</svg>");
    }

    // Bakes what the source folder holds at this moment. Calls with the same package name work on
    // the same folder, which the tests of repeated bakes rely on; another name starts from an
    // empty one.
    Tally bake(const char* package = "package", const Path& cache = {}) {
        const Library library(assets_);
        Jobs jobs = pictureJobs(findPictures(library));
        std::ranges::copy(dataFileJobs(assets_, library), std::back_inserter(jobs));
        return bakePackage(jobs, scratch_ / package, cache);
    }
    Path baked(const std::string& name) const { return scratch_ / "package" / name; }
    Pixels picture(const std::string& name) const { return Pixels(baked("sd/" + name)); }

    const Scratch scratch_;
    // Made from scratch_, so it has to be declared after it.
    const Path assets_ = scratch_ / "assets";
};

TEST(Formula, WorksOutValues) {
    Scope scope;
    scope.set("n", "3");
    scope.set("pet", "cat");
    // With n = 3, {10-n-2} is 5 because minus works from left to right, and cos(90) is 0 because
    // angles are in degrees. A light of .2 takes black to 51 of 255, which is 33 in hex. In the
    // last case a brace before a quote or a space stays as it is, and a doubled one becomes a
    // single brace whose word is not filled in.
    const std::pair<const char*, const char*> cases[] = {
        {"{pet}_{n:02}.png", "cat_03.png"},
        {"{1+n*2} {(1+n)*2} {10-n-2} {-n/2} {7%n}", "7 8 5 -1.5 1"},
        {"{cos(90)} {floor(max(n,7)/2)}", "0 3"},
        {"{light(#000,.2)} {dark(#FFF,1)}", "#333333 #808080"},
        {R"({"a": { "b": "{{pet}"}})", R"({"a": { "b": "{pet}"}})"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(scope.fill(text), filled);
}

TEST_F(Baker, AFamilyIsOneDrawingForEachRowThatPasses) {
    write("tables/pets.tsv", "pet\tfur\ncat\t#F00\ndog\t#0F0\nlion\t#00F\n");
    drawOne("a.svg", "data-each='pets n=1..2' data-if='pet!=lion' data-file='{pet}/{n}.png {row}.jpg'",
            "<rect data-each='i=1..{n}' x='{i*5-5}' width='5' height='{height}' fill='{fur}'/>");
    // Two pets pass, with two values of n each, and each of these 4 rows makes a PNG and a JPEG: 8
    // files.
    EXPECT_EQ(bake().made, 8u);
    // 10 points are baked as 20 pixels, while at() below still counts in points.
    EXPECT_EQ(picture("cat/1.png").size(), std::pair(20, 20));
    EXPECT_EQ(picture("cat/1.png").at(2, 9), kRed);
    // With n = 1 there is one bar, from x = 0 to 5, so 7 is clear. With n = 2 the second bar
    // starts at 2*5-5 = 5 and covers it.
    EXPECT_EQ(picture("cat/1.png").at(7, 9), 0u);
    EXPECT_EQ(picture("dog/2.png").at(7, 9), kGreen);
    // FF D8 are the bytes that a JPEG starts with.
    EXPECT_TRUE(readFile(baked("sd/4.jpg")).starts_with("\xFF\xD8"));
}

TEST_F(Baker, OnlyTheUseItselfOverrulesADefaultAndEachUseHasItsOwnClip) {
    draw("kit.svg",
         "<clipPath id='cut'><rect width='{width}' height='10'/></clipPath>"
         "<rect id='bar' data-colour='#F00' width='99' height='3' fill='{colour}' clip-path='url(#cut)'/>");
    drawOne("room/a.svg", "data-file='up.png' data-pressed='down.png' data-colour='#00F'",
            "<use href='kit.svg#bar' width='4'/><use href='kit.svg#bar' y='3' width='8' data-colour='#0F0'/>"
            "<rect data-if='pressed' y='6' width='4' height='4' fill='{colour}' opacity='.5'/>");
    bake();
    // The picture's own blue does not reach the bar, as the first use gives no colour: the bar
    // keeps its red default.
    EXPECT_EQ(picture("up.png").at(1, 1), kRed);
    // The bar is 99 wide but cut to the use's width of 4. The second use is cut to 8, so x = 6 is
    // green there; one clip shared by both would lose that.
    EXPECT_EQ(picture("up.png").at(6, 1), 0u);
    EXPECT_EQ(picture("up.png").at(6, 4), kGreen);
    EXPECT_EQ(picture("up.png").at(1, 8), 0u);
    // Half opacity gives an alpha of 80 and leaves the blue at FF. Multiplied by its alpha, the
    // blue would be 80 too.
    EXPECT_EQ(picture("down.png").at(1, 8), 0x0000FF80u) << "alpha is straight";
}

TEST_F(Baker, ASheetSaysWhereItsFramesAre) {
    // Three frames of 30 x 10, 8 x 32 and 17 x 23 points. The 99 x 99 fill is larger than each, so
    // a frame that is not cut to its size would spill onto the sheet around it.
    draw(
        "a.svg",
        "<svg id='it' data-each='w:tone=30:#F00,8:#0F0,17:#00F' width='{w}' height='{40-w}' "
        "data-sheet='x/all.plist' data-file='f{row}.png'><rect width='99' height='99' fill='{tone}'/></svg>");
    bake();
    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_file(baked("sd/x/all.plist").c_str()));
    EXPECT_STREQ(plist.select_node("//string").node().child_value(), "all.png");
    const Pixels sheet = picture("x/all.png");
    for (const auto& [name, colour] : {std::pair("f1", kRed), {"f2", kGreen}, {"f3", kBlue}}) {
        const auto numbers = plist.select_nodes(
            ("//key[.='" + std::string(name) + ".png']/following-sibling::dict[1]/real").c_str());
        // The numbers are x, y, width and height, and are read by index below, so the test stops
        // here if one is lacking.
        ASSERT_EQ(numbers.size(), 4u);
        const auto number = [&](int i) { return numbers[i].node().text().as_int(); };
        const int right = number(0) + number(2), bottom = number(1) + number(3);
        EXPECT_EQ(sheet.at(number(0), number(1)), colour);
        EXPECT_EQ(sheet.at(right - 1, bottom - 1), colour);
        // The point just past the far corner has to be clear, which shows that the size given is
        // not too small.
        EXPECT_EQ(sheet.at(right, bottom), 0u);
    }
}

TEST_F(Baker, ATemplateMakesFilesFromThePicturesTables) {
    draw("a.svg", "<table id='toys'>toy | box\n big drum | 1\n kite | 2\n top | 1</table>");
    // The three ends close the @if, the toys and the n; @file has none of its own. The @# line
    // leaves nothing in the output.
    write("templates/boxes", "@# One list a box.\n@each n=1,2\n@file box{n}.txt\n@each toys\n@if box={n}\n"
                             "{toy}\n@end\n@end\n@end\n");
    // One file for each n. The drawing holds just the table and makes no file itself.
    EXPECT_EQ(bake().made, 2u);
    EXPECT_EQ(readFile(baked("box1.txt")), "big drum\ntop\n");
    EXPECT_EQ(readFile(baked("box2.txt")), "kite\n");
}

TEST_F(Baker, TwoBakesGiveTheSameBytesWithOrWithoutTheCache) {
    drawOne("a.svg", "data-each='n=1..6' data-file='{n}.png {n}.jpg'",
            "<use href='icon:teddy-bear' width='8'/><text y='9' font-size='6' stroke='red'>{n}猫</text>");
    bake();
    // The first bake had no cache, this one finds it empty and the next finds what this one left.
    // Each has a folder of its own, so that none can pass by keeping the files of another.
    bake("again", scratch_ / "cache");
    bake("cached", scratch_ / "cache");
    // Six rows with two files each. Without this check an empty folder would pass, as the loop
    // would have nothing to compare.
    ASSERT_EQ(filesUnder(baked("sd")).size(), 12u);
    for (const Path& file : filesUnder(baked("sd")))
        for (const char* other : {"again", "cached"})
            EXPECT_TRUE(readFile(file) == readFile(scratch_ / other / "sd" / file.filename())) << file;
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesOnlyItsOwn) {
    const auto drawKit = [&](const std::string& colour) {
        draw("kit.svg",
             "<circle id='dot' r='9' fill='" + colour + "'/><rect id='box' width='9' height='9'/>");
    };
    drawKit("#F00");
    drawOne("a.svg", "data-each='shape=dot,box' data-file='{shape}.png'", "<use href='kit.svg#{shape}'/>");
    write("files/note.txt", "hello");
    // dot.png, box.png and note.txt.
    EXPECT_EQ(bake().made, 3u);
    EXPECT_EQ(bake().made, 0u);

    drawKit("#0F0");
    // Both pictures use kit.svg, but only the circle in it has changed, so box.png is not made
    // again.
    EXPECT_EQ(bake().made, 1u);
    EXPECT_EQ(picture("dot.png").at(1, 1), kGreen);

    remove(baked("sd/box.png"));
    remove(assets_ / "files/note.txt");
    writeFile(baked("foreign.txt"), "not baked");
    // The one file made is the lost box.png. The note goes because its source is gone, and the
    // foreign file stays because no bake made it.
    EXPECT_EQ(bake().made, 1u);
    EXPECT_FALSE(exists(baked("note.txt")));
    EXPECT_TRUE(exists(baked("foreign.txt")));
}

TEST_F(Baker, ABlankPictureFailsEveryBakeUntilItIsMarked) {
    drawOne("a.svg", "data-file='a.png'", "");
    EXPECT_THROW(bake(), Error);
    // The second bake has to fail as well: a failed picture must not be remembered as done.
    EXPECT_THROW(bake(), Error);
    drawOne("a.svg", "data-file='a.png' data-blank='yes'", "");
    bake();
    EXPECT_TRUE(picture("a.png").isBlank());
}

TEST_F(Baker, AMistakeInAPictureNamesItsFileAndId) {
    const std::string dot = "<circle r='9'/>";
    // Each case gives the picture's attributes, its elements and a part of the message. In
    // 'a:b=1:2,3' the second row has one cell for two columns; 'n=1,2' with a fixed file name
    // makes a.png twice.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"data-file='a.png'", "<circle r='{size}'/>", "no value named \"size\""},
        {"data-file='a.png'", "<use href='#lost'/>", "#lost"},
        {"data-file='a.png'", "<circle r='9' fill='url(lost.svg#x)'/>", "lost.svg"},
        {"data-file='a.png'", "<use href='icon:gryphon'/>", "gryphon"},
        {"data-file='a.png'", "<use href='#it'/>", "uses itself"},
        {"data-file='a.png'", "<circle id='it' r='9'/>", "used twice"},
        {"data-file='a.png' data-each='pets'", dot, "no table"},
        {"data-file='a.png' data-each='a:b=1:2,3'", dot, "1 cells, not 2"},
        {"data-file='a.png' data-each='n=1,2'", dot, "also made by"},
        {"data-file='a.png' data-each='n=1,2' data-sheet='s.plist'", dot, "also made by"},
        {"data-file='a.png' data-sheet='s.plist'", "", "nothing is drawn in a.png"},
        {"data-file='../../a.png'", dot, "outside the package"},
        {"data-file='a.gif'", dot, ".png or .jpg"},
    };
    for (const auto& [attributes, elements, message] : cases) {
        drawOne("room/a.svg", attributes, elements);
        EXPECT_THAT([&] { bake(); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("pictures/room/a.svg#it"), HasSubstr(message))));
    }
}

TEST_F(Baker, MalformedTextNamesItsFileAndLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pictures/a.svg", "<svg>\n<g></svg>", "pictures/a.svg:2"},
        {"files/a.plist", "<plist>\n<dict></plist>", "files/a.plist: line 2"},
        {"files/rig.skeleton", "{ // a rig\n\"bones\": [1,]\n\"size\": 2}", "files/rig.skeleton: line 3"},
        {"templates/a.txt", "text\n@each n=1,2\n", "templates/a.txt:2"},
    };
    for (const auto& [file, text, message] : cases) {
        write(file, text);
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<Error>(HasSubstr(message)));
        // A broken file left behind would fail the next case too, with the wrong message.
        remove(assets_ / file);
    }
}

TEST(Strip, LaysTheShotsSideBySideInOrderAtOneHeight) {
    const Scratch scratch;
    // A shot at the strip's size and one at twice it, which is scaled down. Each quarter of a shot has a
    // colour of its own, so that a shot drawn at the wrong size shows the wrong colours in its place.
    using Quarters = std::array<uint32_t, 4>; // Top left, top right, bottom left, bottom right.
    const std::tuple<const char*, double, Quarters> shots[] = {
        {"small.png", 1, {kRed, kGreen, kBlue, 0xFFFF00FF}},
        {"large.png", 2, {0x00FFFFFF, 0xFF00FFFF, 0xFFFFFFFF, 0x000000FF}}};
    std::vector<Path> files;
    for (const auto& [name, scale, quarters] : shots) {
        std::string rects;
        // The drawing is 2 x 3 units, so a quarter is 1 x 1.5 and the last one lies at (1, 1.5).
        // The shift drops the alpha, as the fill takes six digits.
        for (int i = 0; i < 4; ++i)
            rects += fmt::format("<rect x='{}' y='{}' width='1' height='1.5' fill='#{:06X}'/>", i % 2,
                                 i / 2 * 1.5, quarters[i] >> 8);
        Canvas shot(150 * scale, 225 * scale);
        shot.draw("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 3'>" + rects + "</svg>");
        shot.save(files.emplace_back(scratch / name));
    }
    writeStrip(files, scratch / "strip.png");
    const Pixels strip(scratch / "strip.png");
    // In pixels: two shots of 300 x 450 side by side, which is 150 x 225 points for each.
    EXPECT_EQ(strip.size(), std::pair(600, 450));
    // Looks at the middle of each quarter, 75 x 112 points in size. The last quarter of the second
    // shot is read at (150+37+75, 56+112) = (262, 168).
    for (int shot = 0; shot < 2; ++shot)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(strip.at(shot * 150 + 37 + i % 2 * 75, 56 + i / 2 * 112), std::get<2>(shots[shot])[i])
                << "shot " << shot << ", quarter " << i;
    EXPECT_THAT([] { writeStrip({}, "none.jpg"); }, ThrowsMessage<Error>(HasSubstr("at least one")));
}

} // namespace
} // namespace bake
