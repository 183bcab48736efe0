/*
 * Plays single script commands against a launched game and checks their answers and what they do
 * to it. The fixture shows a layer that notes its touches, and tests put named pictures on it for
 * the commands to find. A command's failure arrives as an exception, which the fixture turns into
 * text, so that good and bad answers are compared alike.
 */
#include "drive/Script.h"

#include "bridge/ZQSpread.h"
#include "drive/Opener.h"
#include "engine/core/Clock.h"
#include "engine/io/Audio.h"
#include "engine/scene/Label.h"
#include "engine/widget/ScrollView.h"
#include "support/Play.h"

#include <fmt/core.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the touches that reach it.
class Pad : public Layer {
public:
    Pad() { takeTouches(0); }

    // Moves are not noted, so a drag shows up just as the place where it began and the place where
    // it ended.
    bool touchBegan(const Touch& touch) override { return note("down", touch), true; }
    void touchEnded(const Touch& touch) override { note("up", touch); }

    std::vector<std::string> touches;

private:
    void note(std::string_view what, const Touch& touch) {
        touches.push_back(fmt::format("{} {:.0f},{:.0f}", what, touch.location.x, touch.location.y));
    }
};

class Scripts : public testing::Test {
protected:
    // The members exist by now, but the game must be launched before the pad can be shown, and the
    // pad must have come before a test sends its first command.
    Scripts() {
        player.launch();
        showWidget(pad);
        player.until("Pad");
    }

    /// A picture of 20 by 20 points.
    static Sprite* add(Node* parent, std::string name, Point position) {
        // Images are measured in pixels and nodes in points, hence the density: 20 points take 20
        // * kDensity pixels a side.
        const auto image = Image::filled(20 * Texture::kDensity, 20 * Texture::kDensity, colors::white);
        auto* sprite =
            parent->addChild(Sprite::create(Picture::of(Texture::fromImage(image), std::move(name))));
        sprite->setPosition(position);
        return sprite;
    }

    // A command without an answer gives an empty string. Exceptions other than Failure pass
    // through and fail the test.
    std::string answerTo(const std::string& line) {
        try {
            return script.run(line).value_or("");
        } catch (const Failure& failure) {
            return std::string("error: ") + failure.what();
        }
    }

    // For commands that answer "ok" and nothing else. A wrong answer does not stop the lines after
    // it.
    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            EXPECT_EQ(answerTo(line), "ok") << line;
    }

    // Order matters: the script needs the player, and the pad, destroyed first, lets go of its
    // pictures while the player still exists.
    Player player;
    Script script{player, 1};
    Ref<Pad> pad = make<Pad>();
};

TEST_F(Scripts, EachMistakeIsNamed) {
    add(pad, "ball", {50, 50});
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command dance"},
        {"wait", "an argument is missing"},
        {"wait soon", "expected a number, not: soon"},
        {"wait nan", "expected a number"},
        {"wait -1", "cannot be -1 s"},
        {"wait 1e9", "cannot be 1000000000 s"},
        {"back 2", "too many arguments: 2"},
        {"tap 1,", "expected a number"},
        {"tap bone", "bone is not shown"},
        {"finger 10", "no finger 10"},
        {"open Nowhere", "no Nowhere to open"},
        {"until Nowhere 1", "Nowhere did not come in 1 s"},
        {"set name Tom", "a quoted text, not: Tom"},
        {"expect scene Nowhere", "not Nowhere"},
        {"expect shown bone", "bone is not shown"},
        {"expect hidden ball", "ball is not hidden"},
        {"expect bones 1", "bones is unset, not 1"},
        {"shot /dev/null/a.png", "cannot write /dev/null/a.png"},
    };
    // One script takes all the cases in turn, so a command that fails must leave it fit for the
    // next. The prefix shows that the reason was thrown and not returned as an answer.
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(answerTo(line), testing::AllOf(testing::StartsWith("error: "), HasSubstr(reason)));
}

TEST_F(Scripts, AResourceThatDoesNotLoadFailsTheCommandThatMetIt) {
    // Due at 1 s: the first wait ends at 0.5 s and succeeds, and the second runs to 1.5 s and
    // meets the load.
    pad->scheduleOnce("load", 1, {pad.get(), [] { Sprite::create("absent.png"); }});
    play({"wait 0.5"});
    EXPECT_THAT(answerTo("wait 1"), HasSubstr("absent.png"));
}

TEST_F(Scripts, APictureIsShownOnlyWhereAPlayerCouldSeeIt) {
    // Pictures are 20 points wide about their position, so "peeping" covers x from -15 to 5 and
    // still shows, while "outside" ends at -5.
    add(pad, "plain", {50, 50});
    add(pad, "peeping", {-5, 50});
    add(pad, "outside", {-15, 50});
    add(pad, "flat", {50, 50})->setScale(0);
    // Opacity is not handed down, so the child of a transparent picture still shows. Invisibility,
    // in the next line, takes the child with it.
    add(add(pad, "faded", {50, 50}), "on faded", {})->parent()->setOpacity(0);
    add(add(pad, "hidden", {50, 50}), "on hidden", {})->parent()->setVisible(false);
    Node* content = pad->addChild(ScrollView::create({100, 100}))->content();
    add(content, "in view", {50, 50});
    // Covers x from 140 to 160, beyond the view's width of 100.
    add(content, "clipped", {150, 50});
    add(pad, "behind", {50, 50})->setZ(-1);

    std::vector<std::string> names;
    for (const auto& item : shown())
        names.push_back(item.picture);
    // The order is that of drawing, from the back. "behind" lies wholly under "plain" and still
    // counts: being covered does not hide a picture.
    EXPECT_THAT(names, ElementsAre("behind", "plain", "peeping", "on faded", "in view"));
}

TEST_F(Scripts, FingersTouchPointsAndTheTopmostPicture) {
    add(pad, "ball", {50, 50});
    add(pad, "ball", {100, 400});
    add(pad, "peeping", {-4, 50});
    // Of the two balls the later one, on top, is touched. "peeping" covers x from -14 to 6, and
    // the tap lands in the middle of the part on the screen, from 0 to 6, so at 3. The first
    // finger stays down during that tap.
    play({"down ball", "finger 1", "tap peeping", "finger 0", "move 200,30 0.5", "up"});
    EXPECT_THAT(pad->touches, ElementsAre("down 100,400", "down 3,50", "up 3,50", "up 200,30"));
}

TEST_F(Scripts, TimeIsVirtualAndStandsStillInTheBackground) {
    const auto start = wallclock::now();
    const auto steps = director().stepCount();
    play({"wait 2", "clock 86400", "clock -400", "background", "wait 9"});
    // Two seconds make 120 steps, and the wait in the background adds none.
    EXPECT_EQ(director().stepCount() - steps, 120);
    // 2 + 86400 - 400 = 86002: the 9 s in the background do not move the clock either.
    EXPECT_NEAR(wallclock::now() - start, 86002, 1);
    play({"foreground"});
    EXPECT_GT(director().stepCount() - steps, 120);
}

TEST_F(Scripts, StateTellsTheScreenTheStoreAndWhatHappenedSinceTheLastOne) {
    add(pad, "ball", {50, 60});
    pad->addChild(Label::create("\"Hi\"", 12))->setPosition({50, 50});
    play({"set name \"Tom Cat\"", "host getAppVersion \"9.9\"", "expect name \"Tom Cat\"", "expect unset 0"});
    // Also makes the call to the host that the state must list below.
    EXPECT_EQ(ZQSpread::getAppVersion(), "9.9");
    audio().playEffect("sound/cat.mp3");

    const std::string state = answerTo("state");
    // The box is a corner and a size: a ball of 20 by 20 at (50, 60) begins at (40, 50). The
    // label's own quotes must come out escaped.
    for (const char* piece :
         {R"("name":"Tom Cat")", R"({"picture":"ball","box":[40.0,50.0,20.0,20.0]})", R"({"text":"\"Hi\"")",
          R"({"method":"getAppVersion","args":[]})", "sound/cat.mp3"})
        EXPECT_THAT(state, HasSubstr(piece));
    // Telling the state empties the lists of calls and sounds, so a second one has none.
    EXPECT_THAT(answerTo("state"), HasSubstr(R"("calls":[],"sounds":[])"));
}

} // namespace
