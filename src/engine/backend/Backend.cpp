/*
 * Moves a backend's parts in, takes them down in a fixed order, and keeps the one instance that
 * the engine shares.
 */
#include "engine/backend/Backend.h"

#include "engine/core/Immortal.h"

namespace engine {

Backend::Backend(std::unique_ptr<Window> window, std::unique_ptr<Painter> painter,
                 std::unique_ptr<Fonts> fonts, std::unique_ptr<Speaker> speaker, bool decodesAhead)
    : window(std::move(window)), painter(std::move(painter)), fonts(std::move(fonts)),
      speaker(std::move(speaker)), decodesAhead(decodesAhead) {}

Backend& Backend::operator=(Backend&& other) noexcept {
    if (this != &other) {
        // Moving member by member alone would destroy the old window first, while the old painter
        // still drew into it.
        release();
        window = std::move(other.window);
        painter = std::move(other.painter);
        fonts = std::move(other.fonts);
        speaker = std::move(other.speaker);
        decodesAhead = other.decodesAhead;
    }
    return *this;
}

void Backend::release() noexcept {
    speaker.reset();
    fonts.reset();
    painter.reset();
    window.reset();
}

Backend& backend() {
    // Backend has no default constructor, so this wrapper supplies one that starts as the null
    // backend.
    struct Installed {
        Backend backend = nullBackend();
    };
    return immortal<Installed>().backend;
}

} // namespace engine
