/*
 * Works the drawing studio through its top bar and menus, and compares what shows on the screen
 * with the brush that the pen canvas holds. What is chosen in a menu reaches the canvas as the
 * menu closes, so the brush is checked after that. Menus take time to come and go, and the helpers
 * wait for it. The save menu, the background control and the colour tables are tested on their
 * own, without a studio around them.
 */
#include "Studio.h"
#include "draw/menus/DrawPensMenu.h"
#include "draw/menus/DrawSaveMenu.h"
#include "draw/menus/DrawStampsMenu.h"
#include "draw/widgets/DrawBgTypeSegmentedControl.h"
#include "drive/Package.h"
#include "engine/io/SaveFolder.h"
#include "support/Drawn.h"

using namespace engine;
using namespace PintraDraw;

namespace {

/// Taps, and waits for a menu to come or go.
void press(Player& player, const Node* button) {
    player.tap(button->worldBox().center());
    player.wait(0.5);
}

// The index counts from zero, and one out of range throws instead of pressing something else.
void choose(Player& player, const ChoiceControl* control, int index) {
    press(player, control->getAllButtons().at(index));
}

// The pointer is good only while this menu is open; fetch it again after each closing.
DrawPensMenu* openPens(Player& player) {
    press(player, studio()->getDrawTopBar()->getPenButton());
    return findNode<DrawPensMenu>();
}

/// The picture on the face that a button of the top bar shows, under any others.
const Node* iconOf(const DrawTopBarButton* button) {
    return button->face(Look::Normal)->children().front();
}

void closeMenu(Player& player) {
    player.tap("draw_gbbtn.png");
    player.wait(0.5);
}

} // namespace

TEST(Studio, ThePensMenuChoosesTypeWidthAndColourAndTheBarFollows) {
    constexpr Color kViolet{144, 0, 255};
    Player player(withPixels());
    player.open("DrawScene");
    const DrawTopBar* bar = studio()->getDrawTopBar();
    EXPECT_TRUE(bar->getPenButton()->isSelected());
    player.tap("draw_xp.png");
    EXPECT_TRUE(bar->getEraserButton()->isSelected());
    EXPECT_FALSE(bar->getPenButton()->isSelected());

    DrawPensMenu* menu = openPens(player);
    choose(player, menu->getPenTypeSegmentedControl(), 1);
    EXPECT_TRUE(showsText("Highlighter"));
    EXPECT_EQ(iconOf(bar->getPenButton())->shownPicture(), "draw_ygbicd.png");
    EXPECT_TRUE(bar->getPenButton()->isSelected());
    // The bar already shows the pen as selected here, while the canvas still holds the eraser.
    EXPECT_EQ(penCanvas()->getBrush()->getBrushType(), BrushType::Eraser) << "until the menu closes";

    EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->value(), 0.25f);
    player.drag("draw_tan.png", {300, 77});
    EXPECT_FLOAT_EQ(menu->getPenWidthIndicator()->scale(), 2.5f);
    // Choosing a colour also closes the menu, which hands type, width and colour to the canvas
    // together.
    choose(player, menu->getDrawPensListLayer(), 8);

    EXPECT_FALSE(findNode<DrawPensMenu>());
    EXPECT_EQ(iconOf(bar->getPenButton())->color(), kViolet);
    // The highlighter's brush takes half the scale that the indicator shows: 2.5 gives 1.25.
    EXPECT_FLOAT_EQ(penCanvas()->getBrush()->getScale(), 1.25f);
    player.drag({60, 200}, {260, 200});
    EXPECT_NEAR(paintAt({160, 208}).r, kViolet.r, 4) << "the glow's faint stamps round a little";

    // Each pen keeps its own settings, and a width alone is taken when the menu is closed.
    menu = openPens(player);
    EXPECT_EQ(menu->getDrawPensListLayer()->getSelectedIndex(), 8);
    choose(player, menu->getPenTypeSegmentedControl(), 0);
    // The normal pen still has its own colour and, on the next line, its own width, untouched by
    // what was set for the highlighter.
    EXPECT_EQ(menu->getDrawPensListLayer()->getSelectedIndex(), 3);
    EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->value(), 0.25f);
    player.drag("draw_tan.png", {10, 77});
    closeMenu(player);
    EXPECT_EQ(penCanvas()->getBrush()->getBrushType(), BrushType::NormalPen);
    EXPECT_FLOAT_EQ(penCanvas()->getBrush()->getScale(), 0.5f);
}

TEST(Studio, TheStampsMenuChoosesAStampOrKeepsTheOldOne) {
    Player player;
    player.open("DrawScene");
    const DrawTopBar* bar = studio()->getDrawTopBar();
    press(player, bar->getStampButton());
    EXPECT_EQ(shownStartingWith("stamp_").size(), 13u) << "the twelve, and the bar's own";
    EXPECT_TRUE(shows("stamp_12.png"));
    // Indexes count from zero and the files from one, so index 5 is stamp_6.png.
    choose(player, findNode<DrawStampsListLayer>(), 5);
    EXPECT_FALSE(findNode<DrawStampsMenu>());
    EXPECT_EQ(iconOf(bar->getStampButton())->shownPicture(), "stamp_6.png");

    // Takes the stamp out of use, so that finding it on the canvas at the end proves that closing
    // the menu brought it back.
    player.tap("draw_xp.png");
    press(player, bar->getStampButton());
    // The mark sits on the stamp chosen earlier, although the eraser was in use when the menu
    // opened.
    EXPECT_EQ(findPicture("draw_xjd.png")->box.center().x, 127.5f) << "the second column";
    closeMenu(player);
    const auto* stamp = dynamic_cast<Stamp*>(penCanvas()->getBrush());
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->getFileName(), "stamp_6.png");
}

TEST(Studio, NothingIsDrawnUnderAnOpenMenu) {
    Player player(withPixels());
    player.open("DrawScene");
    player.useFinger(1);
    // This finger is on the canvas before the menu opens, and its move comes only afterwards.
    player.down({5, 20});
    player.useFinger(0);
    openPens(player);
    player.drag({5, 200}, {5, 300});
    player.useFinger(1);
    player.move({5, 120});
    player.up();
    // The back key must leave the menu open.
    player.back();

    EXPECT_TRUE(findNode<DrawPensMenu>());
    // The other finger's drag from 200 to 300 went through this point; the first finger's move
    // from 20 to 120 went through the next one.
    EXPECT_EQ(paintAt({5, 250}), colors::clear);
    EXPECT_EQ(paintAt({5, 80}), colors::clear) << "by the finger that was down already";
}

TEST(Studio, AFingerLiftedFromAnotherToolUnderAnOpenMenuChangesNothing) {
    Player player;
    player.open("DrawScene");
    for (const auto tool : {"stamp_1.png", "draw_xp.png"}) {
        SCOPED_TRACE(tool);
        // The tool is held down while a second finger opens the pens menu, so the lift comes when
        // the menu is already open. If it counted, the first round would open the stamps menu and
        // the second would leave the eraser as the brush.
        player.down(tool);
        player.useFinger(1);
        openPens(player);
        player.useFinger(0);
        player.up();
        ASSERT_FALSE(findNode<DrawStampsMenu>());
        closeMenu(player);
        EXPECT_EQ(penCanvas()->getBrush()->getBrushType(), BrushType::NormalPen);
    }
}

TEST(Studio, BackHandsThePaintAloneToTheHostAndTheBackKeyStays) {
    Player player(withPixels());
    player.host().answer("getAdHeight", 100.f);
    // Takes the calls out of the host, so each use reports only what came since the last one: true
    // for a banner shown, false for one hidden.
    const auto banners = [&player] {
        std::vector<JavaValue> shown;
        for (const HostCall& call : player.host().takeCalls())
            if (call.method == "showAD")
                shown.push_back(call.arguments.front());
        return shown;
    };
    player.open("DrawScene");
    const auto opening = banners();
    ASSERT_FALSE(opening.empty());
    EXPECT_EQ(opening.back(), JavaValue(true)) << "the banner shows above the strip";
    const DrawTopBar* bar = studio()->getDrawTopBar();
    // The bar reaches from 373 to 373 + 57 = 430, and its buttons stand 52 points apart from 4 on.
    EXPECT_EQ(bar->worldBox(), Rect(0, 373, 320, 57));
    for (const auto& [button, left] : {std::pair<Node*, float>{bar->getBackButton(), 4},
                                       {bar->getPenButton(), 56},
                                       {bar->getStampButton(), 108},
                                       {bar->getEraserButton(), 160}}) {
        EXPECT_FLOAT_EQ(button->worldBox().x, left);
        EXPECT_FLOAT_EQ(button->worldBox().center().y, 373 + 28.5f) << left;
    }
    player.tap({100, 100});
    // Drops the calls made so far, so that the next check hears the back key alone.
    player.host().takeCalls();
    player.back();
    ASSERT_TRUE(studio());
    EXPECT_THAT(banners(), testing::ElementsAre(JavaValue(false))) << "the back key hides the banner";
    openPens(player);
    player.back();
    EXPECT_THAT(banners(), testing::IsEmpty()) << "not while a menu is open";
    player.tap("draw_gbbtn.png");
    // No wait before this: the key has to work again while the menu is still on its way out.
    player.back();
    EXPECT_THAT(banners(), testing::ElementsAre(JavaValue(false))) << "but as soon as it starts to go";
    player.wait(0.5);

    // Measured before the press, to compare with the width while the button is held.
    const float resting = way::drawnBox(player, bar->getBackButton()).width;
    player.down("draw_jtz.png");
    ASSERT_TRUE(shows("draw_zfh2.png")) << "the pressed back button";
    EXPECT_FLOAT_EQ(way::drawnBox(player, bar->getBackButton()).width, resting) << "no zoom";
    player.up();
    player.step(2);
    ASSERT_FALSE(studio());
    // The studio is gone, so this is the texture that was handed over, now in the scene of its
    // receiver.
    auto* drawing = findNode<RenderTexture>();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->size(), windowSize());
    // The dot was painted at y = 100 and is found at 100 + 57 / 2 = 128.5.
    EXPECT_EQ(paintAt(drawing, {100, 128.5}), (Color{196, 0, 0})) << "higher by half the bar";
    // Clear, and not paper: the dot has moved away from here, and the background isn't part of the
    // drawing.
    EXPECT_EQ(paintAt(drawing, {100, 100}), colors::clear);
    EXPECT_TRUE(shows(drive::sample("paper.png")));
    EXPECT_TRUE(saveFolder().exists("drawing.png"));
}

TEST(Studio, ItWorksWithoutADelegate) {
    Player player;
    player.launch();
    // With a null delegate there is nobody to take the drawing, and the back button still has to
    // close the studio.
    director().pushScene(DrawScene::scene(nullptr));
    player.until("DrawScene");
    player.tap("draw_jtz.png");
    player.step(2);
    EXPECT_FALSE(studio());
}

TEST(Studio, TheSaveMenuReportsEachButtonAndTheBackKey) {
    Player player;
    player.open("DrawSaveMenu");
    player.wait(0.5);
    auto* menu = findNode<DrawSaveMenu>();
    std::string heard;
    // The letter is captured by value because it is gone once note returns; the string is shared,
    // so the order of the calls shows in it.
    const auto note = [&](char letter) {
        return DrawSaveMenu::Selector(menu, [&, letter] { heard += letter; });
    };
    // No selector is set yet, so this tap must pass without a crash and leave no letter.
    player.tap({110, 240});
    menu->setSaveToAlbumSelector(note('a'));
    menu->setShareToTwitterSelector(note('t'));
    menu->setShareToFacebookSelector(note('f'));
    menu->setShareWithMailSelector(note('m'));
    menu->setCloseSelector(note('x'));

    for (const Point place : {Point{110, 240}, {210, 240}, {110, 140}, {210, 140}})
        player.tap(place);
    player.tap("draw_gbbtn.png");
    // The menu only reports that it should close and stays where it is, so the back key can add a
    // second x.
    player.back();
    EXPECT_EQ(heard, "atfmxx");
}

/// On each menu the stars show at their places, clear of the close button and of the title. The pens menu's
/// longest title reaches 78 points right of its middle, where the third star stands at 80, so only that one
/// touches it.
TEST(Studio, TheMenusStarsShowAtTheirPlacesClearOfTheTitleAndTheCloseButton) {
    constexpr std::string_view kStars[] = {"ui_xx1.png", "ui_xx2.png", "ui_xx3.png"};
    Player player(withPixels());
    // Star and title are looked up at each use, because every menu has its own; this relies on one
    // menu being open at a time.
    const auto star = [&](int n) { return findPicture(kStars[n])->node.get(); };
    const auto title = [] { return findNode<StudioMenu>()->getTitleSticker(); };
    const auto expectStarsInPlace = [&](std::string_view menu) {
        SCOPED_TRACE(menu);
        player.wait(0.5);
        Node* close = findPicture("draw_gbbtn.png")->node.get();
        for (int n = 0; n < 3; ++n) {
            EXPECT_TRUE(way::showsAtItsPlace(player, star(n), 1, 5)) << kStars[n];
            EXPECT_EQ(way::sharedPixels(player, star(n), title()), 0) << kStars[n] << " and the title";
            EXPECT_EQ(way::sharedPixels(player, star(n), close), 0) << kStars[n] << " and the close button";
        }
    };
    player.open("DrawScene");
    DrawPensMenu* pens = openPens(player);
    expectStarsInPlace("pens");
    // This pen type has the longest title, so the stars are compared with the title once more.
    choose(player, pens->getPenTypeSegmentedControl(), 2);
    ASSERT_TRUE(showsText("Two-color Pen"));
    for (int n = 0; n < 2; ++n)
        EXPECT_EQ(way::sharedPixels(player, star(n), title()), 0) << kStars[n] << " and the longest title";
    closeMenu(player);
    press(player, studio()->getDrawTopBar()->getStampButton());
    expectStarsInPlace("stamps");
    closeMenu(player);
    player.open("DrawSaveMenu");
    expectStarsInPlace("save");
}

TEST(Studio, TheAlbumButtonLeavesTheBackgroundTypeAsItWas) {
    Player player;
    player.open("DrawBgTypeSegmentedControl");
    auto* control = findNode<DrawBgTypeSegmentedControl>();
    std::string heard;
    control->setValueChangedSelector({control, [&](int index) { heard += std::to_string(index); }});
    control->setSysAlbumCallSelector({control, [&] { heard += "album"; }});
    for (const auto& [button, left] : {std::pair<Node*, float>{control->getPureColorButton(), 0},
                                       {control->getImageButton(), 89},
                                       {control->getSysAlbumButton(), 177}})
        EXPECT_FLOAT_EQ(button->worldBox().x - control->worldBox().x, left);
    // The first tap hits the type that is already selected and the third repeats the second, so
    // only one change is reported, to index 1.
    for (const auto icon : {"draw_xzic1.png", "draw_xzic2.png", "draw_xzic2.png"})
        player.tap(icon);
    player.down("draw_xzic3.png");
    EXPECT_TRUE(shows("draw_ui2yd.png")) << "the pressed album button";
    player.up();
    EXPECT_EQ(heard, "1album");
    // The album button reports its own call and never becomes the selected type.
    EXPECT_EQ(control->getSelectedIndex(), 1);
}

TEST(StudioTables, PalettesSkipColoursBooksNameTheirFilesAndRandomColoursNeverRepeat) {
    auto* tables = ResourcesLoader::instance();
    EXPECT_EQ(tables->getChalkPenFiles().size(), 13u);
    EXPECT_EQ(tables->getDoubleColorPenFiles().at(12), (DoubleColor{{0, 78, 255}, {252, 255, 0}}));
    EXPECT_EQ(tables->getUsedColorAtIndex(-3), colors::black);
    EXPECT_EQ(tables->getUsedColorAtIndex(99), (Color{228, 255, 0}));

    // The place in the list doesn't give the number in the file names: the card at index 2 uses
    // the files numbered 2-5.
    const Card& dog = tables->getBooks().at(2).cards.at(2);
    EXPECT_EQ(dog.framesFile, "ColoringRes/dogs/frames/g2-5.plist");
    EXPECT_EQ(dog.maskFile, "ColoringRes/dogs/mask/dog_2_5.plist");
    EXPECT_EQ(tables->getBooks().at(6).cards.at(3).grayPicture, "ColoringRes/fruits/4/g.png");

    Color last{255, 218, 0};
    for (int i = 0; i < 2000; ++i) {
        const Color color = tables->randomColor();
        // The exchange returns the colour before and stores the new one, so each is compared with
        // its predecessor alone; a colour may come back later.
        ASSERT_NE(std::exchange(last, color), color);
    }
}
