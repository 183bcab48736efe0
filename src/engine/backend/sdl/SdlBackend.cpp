#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/backend/sdl/SdlSpeaker.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"

#include <dlfcn.h>
#include <future>

namespace engine {
namespace {

constexpr Size kUsualFrame{640, 960};

/// From 2:3 to 9:19.5.
Size portrait(Size wanted) {
    const Size size = wanted.isEmpty() ? kUsualFrame : wanted;
    return {size.width, std::round(std::clamp(size.height, size.width * 3 / 2, size.width * 19.5f / 9))};
}

/// Leaves room for the title bar.
Size fittingTheDisplay(Size frame) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return frame;
    return frame * std::min({1.f, display.w / frame.width, 0.92f * display.h / frame.height});
}

bool startVideo(bool offscreen) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa keeps memory for good, which looks like a leak once its libraries have been unloaded.
    for (const char* library : {"/usr/$LIB/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A window made before this one may have chosen the driver.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (chosen || (driver != "offscreen" && driver != "dummy"))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

Size windowSizeFor(const WindowOptions& options, Size frame) {
    // Where there is no window manager, nothing else would enlarge a full-screen window.
    if (SDL_Rect display; options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0)
        return {display.w, display.h};
    return options.offscreen || !options.frameSize.isEmpty() ? frame : fittingTheDisplay(frame);
}

std::unique_ptr<Speaker> openSpeaker(bool mute) {
    if (!mute) {
        if (auto speaker = sdl::SdlSpeaker::open())
            return speaker;
        log::warning("there is no sound device, so the game plays silently");
    }
    return nullBackend().speaker;
}

} // namespace

std::optional<Backend> sdlBackend(const WindowOptions& options, std::string& problem) {
    if (!startVideo(options.offscreen)) {
        problem = "There is no display: start the game from a desktop, or run it under xvfb-run.";
        return {};
    }
    const Size frame = portrait(options.frameSize);
    const Size size = windowSizeFor(options, frame);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.width), static_cast<int>(size.height), flags));
    // Making the renderer loads nothing, so the mixer library can be loaded meanwhile, and is there to open
    // the speaker with.
    const auto mixer = std::async(std::launch::async, [mute = options.mute] {
        if (!mute)
            sdl::SdlSpeaker::loadLibrary();
    });
    auto painter = window ? sdl::SdlPainter::open(window.get(), frame, options.vsync) : nullptr;
    if (!painter) {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        problem = "OpenGL is not available: install your graphics driver, or libgl1-mesa-dri and libegl1.";
        return {};
    }
    return Backend{std::make_unique<sdl::SdlWindow>(std::move(window), frame), std::move(painter),
                   std::make_unique<sdl::SdlFonts>(), openSpeaker(options.mute)};
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The leak checker guesses where each thread's block for a library opened late begins from a header that an
/// old C library put before it. Mesa's drivers keep such blocks on the heap, and when one lands 16 bytes past
/// a page the checker takes the heap's own bookkeeping for that header, scans from a small number and stops
/// the program as it ends. The blocks are heap memory, which the checker scans anyway, so nothing goes
/// unwatched. A program may give options of its own in place of these.
extern "C" [[gnu::weak, gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
