// Plays the real game on a virtual clock. All its input goes through the window's events, as a finger's
// would. It draws only for a screenshot, so it plays far faster than real time. A process has one player at
// a time; each plays a game of its own, which ends with it. An error that the game logs fails the step that
// it comes in; one that it logs as it ends goes to the listener that the log had before the player.
#pragma once

#include "app/ClinicApplication.h"
#include "drive/RecordingHost.h"
#include "drive/Screen.h"
#include "engine/backend/Image.h"
#include "engine/core/Log.h"

#include <array>
#include <concepts>
#include <stdexcept>

namespace drive {

/// Thrown when the game does not do what a step needs, or logs an error.
using Failure = std::runtime_error;

struct PlayerOptions {
    enum class Display { None, Offscreen, Window };

    Display display = Display::None; ///< Without one, every pixel reads as transparent.
    engine::Size frameSize{640, 960};
    unsigned seed = 1;
    bool drawsEveryFrame = false; ///< Its user does, as the game would.
    std::string saveFolder;       ///< Empty for a temporary one.
};

/// A point in design points, or the centre of the topmost node that shows a picture.
class Target {
public:
    Target(engine::Point point) : point_(point) {}
    Target(engine::Number auto x, engine::Number auto y) : point_(x, y) {}
    Target(const Shown& shown) : point_(shown.visiblePart.center()) {}
    Target(const std::convertible_to<std::string_view> auto& picture) : picture_(picture) {}

    engine::Point locate() const;

private:
    engine::Point point_;
    std::string picture_;
};

class Player {
public:
    explicit Player(const PlayerOptions& options = {});
    ~Player();

    /// Set the store and the host's answers first. Everything below launches the game if that has not
    /// happened.
    void launch();
    void open(std::string_view className, std::optional<int> number = {});

    void step(int count = 1);
    void wait(double seconds);
    /// Waits until that scene runs and takes touches.
    void until(std::string_view className, double seconds = 30);
    void untilShown(std::string_view picture, double seconds = 30);
    /// False if the time ran out first.
    bool waitFor(const std::function<bool()>& condition, double seconds = 30);

    /// Chooses the finger that the touches below use.
    void useFinger(int finger);
    void down(const Target& target);
    void move(const Target& target, double seconds = 0.25);
    void up();
    void tap(const Target& target);
    void drag(const Target& from, const Target& to, double seconds = 0.25);

    void shake();
    /// In g; positive is to the right.
    void tilt(double x);
    void back();
    void background();
    void foreground();
    /// A rewarded video ends with this result.
    void video(int type);

    /// Draws the frame.
    engine::Image image();
    /// The colour that the frame has at a point.
    engine::Color colorAt(engine::Point point);
    void shot(const std::string& file);
    /// Leaves the window to a person, until it is closed.
    void handOver();

    /// Called between frames, for a test that follows the game step by step.
    std::function<void()> afterEachStep;

    RecordingHost& host() { return host_; }
    /// The sounds since they were last taken.
    std::vector<std::string> takeSounds();

private:
    void touch(engine::TouchPhase phase, engine::Point point);
    void showInRealTime();

    PlayerOptions options_;
    std::string temporaryFolder_;
    RecordingHost host_;
    std::optional<ClinicApplication> game_{std::in_place};
    bool launched_ = false;

    int finger_ = 0;
    std::array<engine::Point, 10> fingerPoints_;
    double tilt_ = 0;
    std::vector<std::string> sounds_;
    std::string error_;
    engine::log::Listener listenerBefore_;
    bool setDrawingThreads_ = false;
};

} // namespace drive
