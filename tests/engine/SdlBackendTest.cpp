/*
 * Runs the SDL backend off screen and checks what it makes of input, window sizes, missing
 * displays and missing sound devices. The Desktop fixture installs it as the global backend; its
 * tests push raw SDL events into the queue, poll the window and compare the resulting touches,
 * keys and lifecycle changes as words. Another test destroys painters while their surfaces live on
 * and lets later painters use those surfaces. The speaker tests choose SDL's audio driver through
 * the environment, which has to be set before the backend is opened.
 */
#include "TestPackage.h"
#include "drive/Package.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullPainter.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/Log.h"
#include "engine/io/Audio.h"
#include "engine/io/Disk.h"
#include "support/LoggedErrors.h"
#include "support/ScopedEnvironment.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A window of 200 by 400 pixels, and its events in words.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        auto real = sdlBackend({.frameSize = {200, 400}, .offscreen = true, .mute = true}, problem);
        ASSERT_TRUE(real) << problem;
        backend() = std::move(*real);
        // Empties the queue of what opening the window put there and takes a first reading of the
        // acceleration.
        events();
    }

    static SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }
    static void send(SDL_Event event) { SDL_PushEvent(&event); }

    static void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
        // Positions are in window pixels from the top left, as SDL reports them, and each click is
        // a press followed by its release.
        for (const bool down : {true, false})
            send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                             .windowID = SDL_GetWindowID(window()),
                             .which = device,
                             .button = button,
                             .state = down,
                             .x = x,
                             .y = y}});
    }

    static void press(SDL_Keycode key, bool repeat = false) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }

    // Polls once and turns touches, keys and lifecycle changes into words in their order. An
    // acceleration adds no word but replaces `reading`, so a test has to call this before it looks
    // there.
    std::vector<std::string> events() {
        std::vector<WindowEvent> polled;
        backend().window->poll(polled);
        std::vector<std::string> words;
        for (const auto& event : polled) {
            if (const auto* touch = std::get_if<TouchEvent>(&event))
                words.push_back(fmt::format("{} {:.2f} {:.2f}",
                                            touch->phase == TouchPhase::Began ? "down" : "up",
                                            touch->position.x, touch->position.y));
            else if (const auto* key = std::get_if<Key>(&event))
                words.push_back(*key == Key::Back ? "back" : "menu");
            else if (const auto* change = std::get_if<Lifecycle>(&event))
                words.push_back(std::array{"background", "foreground", "quit"}[static_cast<int>(*change)]);
            else
                reading = std::get<Acceleration>(event);
        }
        return words;
    }

    Acceleration reading;
};

TEST_F(Desktop, TheLeftButtonIsATouchAndThePointerTilts) {
    click(150, 100);
    click(150, 100, SDL_BUTTON_RIGHT);
    click(150, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // A finger has events of its own.
    // In a window of 200 by 400, x is 150 / 200 = 0.75. SDL counts y from the top and touches
    // count it from the bottom, so 100 / 400 becomes 1 - 0.25 = 0.75.
    EXPECT_THAT(events(), ElementsAre("down 0.75 0.75", "up 0.75 0.75"));
    EXPECT_GT(reading.x, 0.2);
}

TEST_F(Desktop, AResizedWindowKeepsItsFrameAndTheBarsTakeNoPress) {
    SDL_SetWindowSize(window(), 600, 800); // The frame is doubled, between bars of 100 pixels.
    events();
    EXPECT_EQ(backend().window->frameSize(), Size(200, 400));
    click(200, 600);
    // The left bar is taken off first: (200 - 100) / 400 = 0.25 across, and 1 - 600 / 800 = 0.25
    // up.
    EXPECT_THAT(events(), ElementsAre("down 0.25 0.25", "up 0.25 0.25"));
    click(50, 400);
    // The press in the bar is dropped, but its release is reported at the nearest edge of the
    // frame. A touch that began inside would otherwise never end.
    EXPECT_THAT(events(), ElementsAre("up 0.00 0.50")); // A drag may end there.
}

TEST_F(Desktop, EscGoesBackOnceAndSpaceShakes) {
    EXPECT_LT(std::abs(reading.y), 1.5);
    press(SDLK_ESCAPE);
    // Marked as a repeat, as when the key is held down, so it must not go back a second time.
    press(SDLK_ESCAPE, true);
    press(SDLK_SPACE);
    // Space gives no word of its own: it shows only in the acceleration, whose y rises from below
    // 1.5 to at least that.
    EXPECT_THAT(events(), ElementsAre("back"));
    EXPECT_GE(std::abs(reading.y), 1.5);
}

TEST_F(Desktop, EachChangeOfLifecycleIsToldOnce) {
    for (const auto type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_WILLENTERBACKGROUND,
                            SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT, SDL_QUIT})
        send({.type = type});
    // The second move to the background changes nothing and is left out, and so is the plain
    // window event.
    EXPECT_THAT(events(), ElementsAre("background", "foreground", "quit"));
}

TEST(SdlBackend, KeepsTheFramePortrait) {
    // The width is kept and the height is held between 1.5 and 13/6 of it: for 180 these are 270
    // and 390. A height of 320 lies between them and stays.
    for (const auto& [wanted, given] : {std::pair<Size, Size>{{180, 100}, {180, 270}},
                                        {{180, 320}, {180, 320}},
                                        {{180, 900}, {180, 390}}}) {
        std::string problem;
        const auto opened = sdlBackend({.frameSize = wanted, .offscreen = true, .mute = true}, problem);
        ASSERT_TRUE(opened) << problem;
        EXPECT_EQ(opened->window->frameSize(), given);
    }
}

/// Destroys a painter made in storage of the test's own, and leaves the storage for the next one.
struct InPlace {
    // Only the destructor runs. The storage is an array on the stack, so the default deleter must
    // not be used on it.
    void operator()(Painter* painter) const { std::destroy_at(painter); }
};

/// A white triangle over most of the frame, with the surface or plain.
void drawTriangle(Painter& painter, Surface* surface) {
    const Vertex corners[] = {
        {{0, 0}, colors::white, {0, 0}}, {{64, 0}, colors::white, {1, 0}}, {{0, 96}, colors::white, {0, 1}}};
    const int triangle[] = {0, 1, 2};
    painter.draw(surface, Blend::Normal, corners, triangle);
}

TEST(Outliving, TheirPainterSaysSoAndNoLaterPainterDrawsThemOrIntoThem) {
    std::string problem;
    auto opened = sdlBackend({.frameSize = {64, 96}, .offscreen = true, .mute = true}, problem);
    ASSERT_TRUE(opened) << problem;
    backend() = std::move(*opened);
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    backend().painter.reset(); // A window has one renderer at a time, and the painters below take turns.

    // Each later painter is made where the earlier one was, and so has its address.
    alignas(sdl::SdlPainter) alignas(NullPainter)
        std::byte storage[std::max(sizeof(sdl::SdlPainter), sizeof(NullPainter))];
    // Both kinds of painter go through the same steps. They differ in how they are made, in what
    // they log when they go and in what an undrawn pixel reads as.
    const struct {
        const char* name;
        std::function<Painter*()> make;
        std::vector<std::string> said; ///< As the earlier one goes.
        Color dark;                    ///< The null painter reads as transparent whatever it is given.
    } kinds[] = {
        {"the window's painter",
         [&]() -> Painter* {
             sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{
                 SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)};
             EXPECT_TRUE(renderer) << SDL_GetError();
             return renderer ? std::construct_at(reinterpret_cast<sdl::SdlPainter*>(storage),
                                                 std::move(renderer), Size{64, 96})
                             : nullptr;
         },
         {"pictures that outlive their painter: 2"},
         colors::black},
        {"the null painter",
         [&]() -> Painter* {
             return std::construct_at(reinterpret_cast<NullPainter*>(storage), Size{64, 96});
         },
         {},
         colors::clear},
    };
    for (const auto& [name, make, said, dark] : kinds) {
        SCOPED_TRACE(name);
        std::unique_ptr<Painter, InPlace> painter{make()};
        ASSERT_TRUE(painter);
        // These two surfaces are what outlives the painter, and they account for the 2 in the
        // expected line.
        const auto picture = painter->upload(Image::filled(4, 4, colors::white));
        const auto target = painter->createTarget(8, 8);
        {
            // Listens only while the painter is destroyed, so that the lines compared are the ones
            // it logs as it goes.
            const LoggedErrors logged;
            painter.reset();
            EXPECT_EQ(logged.lines, said);
        }
        EXPECT_FALSE(picture->isHeld() || target->isHeld());

        // The argument is evaluated first, so the new painter is built before reset would destroy
        // an old one. That works only because the earlier reset has already emptied the storage.
        painter.reset(make());
        ASSERT_TRUE(painter);
        painter->clear(colors::black);
        // A surface that knew its painter by address alone would take this one for its own, since
        // both were made in the same place.
        drawTriangle(*painter, picture.get());
        const Image withPicture = painter->read();

        painter->clear(colors::black);
        painter->setTarget(target.get());
        // This white must reach neither the dead target nor the window. The window was cleared to
        // black just before, so a stray clear would show in the pixel read below.
        painter->clear(colors::white);
        drawTriangle(*painter, nullptr);
        EXPECT_TRUE(painter->read().pixels.empty()) << "the target has nothing to read";
        painter->setTarget(nullptr);
        const Image afterTarget = painter->read();
        ASSERT_EQ(afterTarget.width, 64) << "the window is the target again";
        EXPECT_EQ(withPicture.at(2, 2), dark) << "the picture draws nothing";
        EXPECT_EQ(afterTarget.at(2, 2), dark) << "the target takes no drawing";
    }
}

TEST(SdlBackend, SaysWhatToDoWithoutADisplayOrWithoutGl) {
    const auto problem = [] {
        std::string sentence;
        EXPECT_FALSE(sdlBackend({.mute = true}, sentence));
        // Shuts SDL down so that the next attempt starts afresh and chooses its video driver from
        // the environment as it is by then.
        SDL_Quit();
        return sentence;
    };
    ScopedEnvironment environment{
        {"DISPLAY", nullptr},
        {"WAYLAND_DISPLAY", nullptr},
        {"SDL_VIDEODRIVER", nullptr},
        {"XDG_RUNTIME_DIR", nullptr},
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}; // Or D-Bus tries to start one, and leaks.
    EXPECT_THAT(problem(), HasSubstr("no display"));
    // A display that is named but that nobody serves has to give the same advice as none at all.
    environment.set("DISPLAY", "/nobody/listens:0");
    EXPECT_THAT(problem(), HasSubstr("no display"));
    environment.set("SDL_VIDEODRIVER", "dummy"); // It has only the software renderer.
    EXPECT_THAT(problem(), HasSubstr("OpenGL is not available"));
}

/// Opens the backend on one of SDL's audio drivers.
void listenThrough(ScopedEnvironment& environment, const char* driver) {
    // The driver is set before the backend opens, and the backend is not muted here, unlike in the
    // other tests, so that it does open a sound device.
    environment.set("SDL_AUDIODRIVER", driver);
    std::string problem;
    auto real = sdlBackend({.frameSize = {64, 96}, .offscreen = true}, problem);
    ASSERT_TRUE(real) << problem;
    backend() = std::move(*real);
}

TEST(SdlSpeaker, WithoutADeviceItSaysSoOnceAndPlaysOn) {
    resources::setRoot(drive::packageFolder());
    std::vector<std::string> lines;
    // This listener takes lines of every level and refers to a local vector, so the one before it
    // is put back ahead of the comparison.
    const auto before =
        log::setListener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    ScopedEnvironment environment;
    listenThrough(environment, "absent");
    audio().playMusic("sound/game.mp3");
    audio().playEffect("sound/cat.mp3");
    log::setListener(before);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("no sound device")));
}

TEST(SdlSpeaker, PlaysASoundAndNamesADamagedOneOnce) {
    TestPackage package;
    package.write("bad.mp3", "no sound");
    package.write("cat.mp3", Disk::read(drive::packageFolder() + std::string("/sound/cat.mp3")).value());
    package.write("heard", "");
    // The file is written empty above so that it can be located. SDL's disk driver then writes the
    // mixed sound into it instead of playing it.
    const std::string heard = resources::locate("heard");
    ScopedEnvironment environment{{"SDL_DISKAUDIOFILE", heard.c_str()}};
    listenThrough(environment, "disk");

    LoggedErrors logged;
    // An effect that cannot be played gives 0 each time, but its name is logged only for the
    // first.
    EXPECT_EQ(audio().playEffect("bad.mp3"), 0u);
    EXPECT_EQ(audio().playEffect("bad.mp3"), 0u);
    EXPECT_THAT(logged.lines, ElementsAre(HasSubstr("bad.mp3")));
    audio().playMusic("bad.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().playEffect("cat.mp3");
    // An empty file counts as silent too, as does one that holds nothing but zero bytes.
    const auto isSilent = [&] { return Disk::read(heard)->find_first_not_of('\0') == std::string::npos; };
    // The sound is mixed on a thread of its own, so the test looks again every 10 milliseconds,
    // for about 10 seconds at most.
    for (int tries = 0; tries < 1000 && isSilent(); ++tries)
        SDL_Delay(10);
    EXPECT_FALSE(isSilent());
    // Audio is closed while the package still exists, because the driver writes into a file in its
    // folder.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
} // namespace engine
