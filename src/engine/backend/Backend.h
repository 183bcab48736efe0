// All that the engine needs of the machine. Until another is installed, it is the null backend.
#pragma once

#include "engine/backend/Fonts.h"
#include "engine/backend/Painter.h"
#include "engine/backend/Speaker.h"
#include "engine/backend/Window.h"

namespace engine {

/// Its parts go in one order, whether it is replaced or destroyed: the speaker, the fonts, the painter and
/// the window last, since the painter draws into it. Every picture that the painter holds must be gone first.
struct Backend {
    Backend(std::unique_ptr<Window> window, std::unique_ptr<Painter> painter, std::unique_ptr<Fonts> fonts,
            std::unique_ptr<Speaker> speaker, bool decodesAhead = true);
    Backend(Backend&& other) = default;
    Backend& operator=(Backend&& other) noexcept;
    ~Backend() { release(); }

    /// Lets go of every part, in the order above.
    void release() noexcept;

    std::unique_ptr<Window> window;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Speaker> speaker;
    /// Frames will be drawn, so it pays to decode pictures ahead of that.
    bool decodesAhead = true;
};

/// Assign to it before the first picture is loaded.
Backend& backend();

/// Draws nothing and plays nothing, for tests that need no pixels.
Backend nullBackend(Size frameSize = {640, 960});

struct WindowOptions {
    std::string title;
    Size frameSize; ///< In pixels; empty to fit the display.
    bool fullscreen = false;
    bool offscreen = false; ///< Real GL without a display.
    bool vsync = true;
    bool mute = false;
};

/// A real window with GL. Without one, it is nothing and `problem` says what to do, in one sentence.
std::optional<Backend> sdlBackend(const WindowOptions& options, std::string& problem);

} // namespace engine
