/*
 * Drives one game from construction to teardown. The constructor sets up the backend, clock,
 * random seed and save folder before the game launches, and the commands then feed events to the
 * game and advance the director. Nearly all of them end in step, which is where a logged error
 * becomes a Failure. The log listener stores the first error in error_, and step takes it out
 * again as it throws.
 */
#include "drive/Player.h"

#include "bridge/JSBCommonFunctions.h"
#include "drive/Opener.h"
#include "drive/Package.h"
#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Audio.h"
#include "engine/io/MainThread.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFolder.h"

#include <filesystem>
#include <thread>

namespace drive {

using namespace engine;
using Display = PlayerOptions::Display;

namespace {

constexpr std::int64_t kStartTime = 1'800'014'400; // A noon in January 2027.
/// How many threads the GL driver draws with. Many plays run at once and each draws little, so one is enough;
/// the driver reads it as the window is made.
constexpr const char* kDrawingThreads = "LP_NUM_THREADS";

// Without a display there is no SDL at all. A window and an offscreen display both use SDL, but
// the offscreen one is silent. Vsync is off for both, as showInRealTime does its own pacing.
Backend backendFor(const PlayerOptions& options) {
    if (options.display == Display::None)
        return nullBackend(options.frameSize);
    const bool offscreen = options.display == Display::Offscreen;
    std::string problem;
    auto made = sdlBackend({.title = "Pet Clinic",
                            .frameSize = options.frameSize,
                            .offscreen = offscreen,
                            .vsync = false,
                            .mute = offscreen},
                           problem);
    if (!made)
        throw Failure(problem);
    // False only for an offscreen player that does not draw every frame.
    made->decodesAhead = !offscreen || options.drawsEveryFrame;
    return std::move(*made);
}

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "pet-clinic-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(path.data()))
        throw Failure("cannot make a temporary folder");
    return path;
}

int stepsIn(double seconds) {
    constexpr double kLongest = 1e7; // Its steps still fit an int.
    if (seconds < 0 || seconds > kLongest)
        throw Failure(fmt::format("a time cannot be {} s", seconds));
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

} // namespace

// Looks the picture up at the time of the call, so a target follows wherever the picture is by
// then. The centre of the whole box is preferred, even if part of it is cut off. A box from x -20
// to 80 gives 30, but one from -80 to 20 has its centre at -30, outside the window, so the visible
// part from 0 to 20 gives 10.
Point Target::locate() const {
    if (picture_.empty())
        return point_;
    const auto found = findPicture(picture_);
    if (!found)
        throw Failure(fmt::format("{} is not shown in {}", picture_, sceneName()));
    const Point center = found->box.center();
    return found->visiblePart.contains(center) ? center : found->visiblePart.center();
}

Player::Player(const PlayerOptions& options) : options_(options) {
    if (options.display == Display::Offscreen && !options.drawsEveryFrame && !std::getenv(kDrawingThreads)) {
        // Has to come before backendFor, which makes the window. A value that is already in the
        // environment is kept, and setDrawingThreads_ tells the destructor whether there is one to
        // take back.
        setenv(kDrawingThreads, "1", 0);
        setDrawingThreads_ = true;
    }
    backend() = backendFor(options);
    resources::setRoot(packageFolder());
    JavaHost::current = &host_;
    // A fixed time and a given seed make a play repeatable.
    wallclock::set(kStartTime);
    rng::seedAll(options.seed);

    if (options.saveFolder.empty())
        options_.saveFolder = temporaryFolder_ = makeTemporaryFolder();
    saveFolder().disk().setDurable(false);
    if (!saveFolder().open(options_.saveFolder))
        throw Failure("another game is using " + options_.saveFolder);

    audio().setListener([this](std::string_view name) { sounds_.emplace_back(name); });
    // Throwing here would unwind through whatever game code is logging, so the error is only
    // stored. The first one is kept, as later ones may just follow from it.
    listenerBefore_ = log::setListener([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error && error_.empty())
            error_ = line;
    });
}

Player::~Player() {
    // No step is left to fail on an error, so what is logged from here on, as the game ends, is heard by
    // whoever listened before the player; so is an error that no step has reported yet.
    log::setListener(listenerBefore_);
    if (!error_.empty() && listenerBefore_)
        listenerBefore_(log::Level::Error, error_);
    // Saving comes before the game goes, and the sound listener is cleared because it holds this
    // player.
    saveFolder().flush();
    audio().setListener({});
    game_.reset();
    endGame();
    if (setDrawingThreads_)
        unsetenv(kDrawingThreads);
    JavaHost::current = nullptr;
    std::error_code ignored;
    // The path is empty when the caller chose the save folder, so that folder stays. The overload
    // with an error code is used because a destructor must not throw.
    std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Player::launch() {
    // The flag is set before the work, because the step(0) below calls launch again and would
    // otherwise recurse without end.
    if (std::exchange(launched_, true))
        return;
    if (!game_->launch())
        throw Failure("the game did not launch");
    step(0);
}

// Waits for a scene change that is under way to finish before it asks for another. The step in
// between lets the game act on the request before the second wait looks. That wait's result is not
// checked; until is the call that insists on a scene.
void Player::open(std::string_view className, std::optional<int> number) {
    const Opener* opener = findOpener(className);
    if (!opener)
        throw Failure(fmt::format("there is no {} to open; see --list", className));
    const auto settled = [] { return !director().isChangingScene(); };
    waitFor(settled);
    opener->open(number.value_or(opener->usualNumber));
    step();
    waitFor(settled);
}

// Time.

void Player::step(int count) {
    // Stops at the first step that logs an error, so the rest of the count is not played. An error
    // that was logged before the call, for instance while an event was handled, fails it with no
    // step taken. A count of 0 therefore just checks for errors.
    launch();
    for (int i = 0; i < count && error_.empty(); ++i) {
        director().step();
        if (afterEachStep)
            afterEachStep();
        if (options_.display == Display::Window)
            showInRealTime();
    }
    if (!error_.empty())
        throw Failure(std::exchange(error_, {}));
}

void Player::showInRealTime() {
    // Taken before the drawing, so that the time it needs counts towards the step. The window's
    // events are polled and dropped, which leaves the script's input as the game's only input
    // here.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStepSeconds);
    std::vector<WindowEvent> ignored;
    backend().window->poll(ignored);
    director().draw();
    backend().painter->present();
    std::this_thread::sleep_until(due);
}

void Player::wait(double seconds) {
    step(stepsIn(seconds));
}

// The condition is tested before the first step and again after the last. A time worth 2 steps
// gives up to 3 tests, and a time of 0 gives one test and no step.
bool Player::waitFor(const std::function<bool()>& condition, double seconds) {
    launch();
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Player::until(std::string_view className, double seconds) {
    if (!waitFor([&] { return !director().isChangingScene() && isScene(className); }, seconds))
        throw Failure(
            fmt::format("{} did not come in {} s; the scene is {}", className, seconds, sceneName()));
}

void Player::untilShown(std::string_view picture, double seconds) {
    if (!waitFor([&] { return !director().isChangingScene() && shows(picture); }, seconds))
        throw Failure(
            fmt::format("{} was not shown in {} s; the scene is {}", picture, seconds, sceneName()));
}

// Touches.

void Player::useFinger(int finger) {
    if (finger < 0 || finger >= std::ssize(fingerPoints_))
        throw Failure(fmt::format("there is no finger {}", finger));
    finger_ = finger;
}

// Remembers the point, since up ends the touch there and move starts from it. The event carries
// fractions of the window: x 160 in a window 640 wide becomes 0.25. Each touch takes one step.
void Player::touch(TouchPhase phase, Point point) {
    fingerPoints_[finger_] = point;
    game_->handle(TouchEvent{phase, finger_, {point.x / windowSize().width, point.y / windowSize().height}});
    step();
}

void Player::down(const Target& target) {
    // The target is located before touch is entered, and a picture can be found only once the game
    // runs, so the launch inside step would come too late.
    launch();
    touch(TouchPhase::Began, target.locate());
}

// Goes in a straight line from the finger's last point to where the target is at the start; a
// picture that moves meanwhile is not followed. With 4 steps from x 100 to 200 the finger passes
// 125, 150 and 175 and ends on 200. A time of 0 still makes one step.
void Player::move(const Target& target, double seconds) {
    launch();
    const Point from = fingerPoints_[finger_];
    const Point way = target.locate() - from;
    const int steps = std::max(1, stepsIn(seconds));
    for (int i = 1; i <= steps; ++i)
        touch(TouchPhase::Moved, from + way * (static_cast<float>(i) / static_cast<float>(steps)));
}

void Player::up() {
    launch();
    touch(TouchPhase::Ended, fingerPoints_[finger_]);
}

// The finger rests for one extra step between going down and coming up, so a tap takes three
// steps.
void Player::tap(const Target& target) {
    down(target);
    step();
    up();
}

void Player::drag(const Target& from, const Target& to, double seconds) {
    down(from);
    move(to, seconds);
    up();
}

// The device and the host.

void Player::shake() {
    // The jolt is on the second axis and keeps the current tilt on the first. After six steps,
    // tilt sends a calm reading again.
    game_->handle(Acceleration{tilt_, 2.2, -1});
    step(6);
    tilt(tilt_);
}

void Player::tilt(double x) {
    tilt_ = x;
    game_->handle(Acceleration{x, 0, -1});
    step();
}

void Player::back() {
    launch();
    game_->handle(Key::Back);
    step();
}

void Player::background() {
    launch();
    game_->handle(Lifecycle::Background);
    step(0); // No time passes, but an error that was logged fails this command.
}

void Player::foreground() {
    launch();
    game_->handle(Lifecycle::Foreground);
    step();
}

void Player::video(int type) {
    launch();
    // The type is captured by value, as the posted function may run after this call has returned.
    mainThread().post([type] { JSBCommonFunctions::getInstance()->videoDismiss(type); });
    step();
}

// Looking and listening.

Image Player::image() {
    launch();
    director().draw();
    // Lets an error that was logged while drawing fail the command before the pixels are read,
    // without any time passing.
    step(0);
    return backend().painter->read();
}

// Points count up from the bottom, rows down from the top. With a frame of 640 by 960 and a window
// 320 wide the scale is 2, so the point 100, 50 reads column 200 and row 960 - 1 - 100 = 859.
// Clamping lets a point on the far edge read the last pixel.
Color Player::colorAt(Point point) {
    const Image frame = image();
    const float scale = static_cast<float>(frame.width) / windowSize().width;
    return frame.at(std::clamp(static_cast<int>(point.x * scale), 0, frame.width - 1),
                    std::clamp(frame.height - 1 - static_cast<int>(point.y * scale), 0, frame.height - 1));
}

void Player::shot(const std::string& file) {
    if (!Disk().write(file, encodeImage(image(), ImageFormat::Png)))
        throw Failure("cannot write " + file);
}

void Player::handOver() {
    launch();
    game_->run();
}

std::vector<std::string> Player::takeSounds() {
    return std::exchange(sounds_, {});
}

} // namespace drive
