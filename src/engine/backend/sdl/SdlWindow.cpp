/*
 * Turns SDL's events into the engine's: the pointer and fingers become touches, some keys become
 * Back or Menu, and changes of the window's state become lifecycle events. Each poll empties SDL's
 * queue and then adds one acceleration reading. The reading draws on what the pointer and the keys
 * have left in motion_, and on an accelerometer if one was opened. Touch positions are fractions
 * of the frame, with y going up.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <utility>

namespace engine::sdl {
namespace {

double now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000;
}

} // namespace

SdlWindow::SdlWindow(Owned<SDL_Window, SDL_DestroyWindow> window, Size frameSize)
    : window_(std::move(window)), frameSize_(frameSize) {
    SDL_StopTextInput();
    // The first accelerometer that opens is kept. Without one sensor_ stays null, and the readings
    // come from motion_ alone.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                sensor_.reset(SDL_SensorOpen(i));
}

SdlWindow::~SdlWindow() {
    // The sensor and the window are released by hand, as each must go before its subsystem quits,
    // and members are destroyed only after this body.
    sensor_.reset();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO); // The backend started it for this window.
}

void SdlWindow::poll(std::vector<WindowEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const auto translated = translate(event))
            events.push_back(*translated);
    events.emplace_back(acceleration());
}

void SdlWindow::wait(double seconds) {
    // With no event to fill in, SDL leaves the one that ends the wait in the queue for poll. The
    // wait is at least 1 ms, so 0.0004 s does not become 0.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
}

std::optional<WindowEvent> SdlWindow::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Lifecycle::Quit;
    case SDL_APP_WILLENTERBACKGROUND: return setHidden(true);
    case SDL_APP_DIDENTERFOREGROUND: return setHidden(false);
    case SDL_WINDOWEVENT:
        // The flags are read afresh on any window event, whichever it is. setHidden drops the ones
        // that change nothing.
        return setHidden(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    case SDL_KEYDOWN: return key(event.key);
    case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                     event.button.which, event.button.x, event.button.y);
    case SDL_FINGERDOWN: return finger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return finger(TouchPhase::Ended, event.tfinger);
    default: return {};
    }
}

std::optional<WindowEvent> SdlWindow::mouse(TouchPhase phase, Uint32 device, int x, int y) {
    // SDL's pointer follows the first finger too, so a finger can shake and tilt.
    const Point position{static_cast<float>(x) / frameSize_.width,
                         1 - static_cast<float>(y) / frameSize_.height};
    // This comes before the returns below, so that movements which make no touch still count as
    // motion. A y of 150 in a frame 600 high is 0.75 here.
    motion_.movePointer(position, now());
    // Only a press on the bars beside the frame is refused. A drag that leaves the frame still
    // moves and ends, held to its edge.
    const bool onTheBars = phase == TouchPhase::Began && !Rect{0, 0, 1, 1}.contains(position);
    // SDL also sends a finger as a mouse, and finger() already reports that touch.
    if (device == SDL_TOUCH_MOUSEID || onTheBars)
        return {};
    return TouchEvent{phase, 0, {std::clamp(position.x, 0.f, 1.f), std::clamp(position.y, 0.f, 1.f)}};
}

std::optional<WindowEvent> SdlWindow::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A new finger takes the first empty slot, and later events look for the slot that holds its
    // id. With all nine taken, a tenth finger is ignored from press to release.
    const auto slot = std::ranges::find(fingers_, phase == TouchPhase::Began ? std::nullopt
                                                                             : std::optional(event.fingerId));
    // A trackpad is not a direct device: its positions are places on the pad, not on the screen.
    if (slot == fingers_.end() || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return {};
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    // The slot gives the number, so a finger in the third slot is 3 until it lifts.
    return TouchEvent{phase, 1 + static_cast<int>(slot - fingers_.begin()), {event.x, 1 - event.y}};
}

std::optional<WindowEvent> SdlWindow::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Repeats count here, so holding the space bar keeps shaking, while Back and Menu come once a
    // press.
    if (code == SDLK_SPACE)
        motion_.shake(now());
    if (!event.repeat && (code == SDLK_ESCAPE || code == SDLK_AC_BACK))
        return Key::Back;
    if (!event.repeat && (code == SDLK_APPLICATION || code == SDLK_MENU))
        return Key::Menu;
    return {};
}

std::optional<WindowEvent> SdlWindow::setHidden(bool hidden) {
    // Only a change is reported, so the several events that SDL sends for one minimising give a
    // single Background.
    if (std::exchange(hidden_, hidden) == hidden)
        return {};
    return hidden ? Lifecycle::Background : Lifecycle::Foreground;
}

Acceleration SdlWindow::acceleration() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Each key is 0 or 1, so the difference is 1 for right, -1 for left, and 0 for both or
    // neither.
    motion_.setArrows(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
    // This reading stands if there is no sensor or it cannot be read. Otherwise the force is
    // turned from m/s² into multiples of gravity: 9.80665 along z becomes -1.
    Acceleration reading = motion_.reading(now());
    // The sensor reports the force that holds the device up, which is opposite to gravity.
    if (float force[3]; sensor_ && SDL_SensorGetData(sensor_.get(), force, 3) == 0)
        reading = {-force[0] / SDL_STANDARD_GRAVITY, -force[1] / SDL_STANDARD_GRAVITY - reading.y,
                   -force[2] / SDL_STANDARD_GRAVITY};
    return reading;
}

} // namespace engine::sdl
