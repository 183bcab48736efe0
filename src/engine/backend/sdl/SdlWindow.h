// An SDL window. The mouse or a finger is a touch, Esc is the back key, and minimising is going to the
// background.
#pragma once

#include "engine/backend/DesktopMotion.h"
#include "engine/backend/sdl/Sdl.h"

#include <array>

namespace engine::sdl {

class SdlWindow : public Window {
public:
    SdlWindow(Owned<SDL_Window, SDL_DestroyWindow> window, Size frameSize);
    /// Leaves SDL as it was before the backend was made, so that another may be made with other options.
    ~SdlWindow() override;

    Size frameSize() const override { return frameSize_; }
    void poll(std::vector<WindowEvent>& events) override;
    void wait(double seconds) override;

private:
    std::optional<WindowEvent> translate(const SDL_Event& event);
    std::optional<WindowEvent> mouse(TouchPhase phase, Uint32 device, int x, int y);
    std::optional<WindowEvent> finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    std::optional<WindowEvent> key(const SDL_KeyboardEvent& event);
    std::optional<WindowEvent> setHidden(bool hidden);
    Acceleration acceleration();

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Sensor, SDL_SensorClose> sensor_;
    Size frameSize_;
    DesktopMotion motion_;
    std::array<std::optional<SDL_FingerID>, 9> fingers_; ///< Fingers 1 to 9; the mouse is finger 0.
    bool hidden_ = false;
};

} // namespace engine::sdl
