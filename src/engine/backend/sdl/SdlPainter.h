// Paints with SDL's OpenGL renderer.
#pragma once

#include "engine/backend/Painter.h"
#include "engine/backend/sdl/Sdl.h"

namespace engine::sdl {

class SdlPainter : public Painter {
public:
    /// Null if the window cannot have a GL renderer. No other kind has the blends that the game needs.
    static std::unique_ptr<SdlPainter> open(SDL_Window* window, Size frameSize, bool vsync);
    SdlPainter(Owned<SDL_Renderer, SDL_DestroyRenderer> renderer, Size frameSize);
    /// Logs an error if a surface of it is left, which from then on is drawn as if it had no picture.
    ~SdlPainter() override;

    std::unique_ptr<Surface> upload(const Image& image) override;
    std::unique_ptr<Surface> createTarget(int width, int height) override;
    void setTarget(Surface* target) override;
    void setClip(std::optional<Rect> clip) override;
    void clear(Color premultiplied) override;
    void draw(Surface* surface, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Image read() override;
    void present() override;

private:
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::shared_ptr<std::size_t> liveSurfaces_ = std::make_shared<std::size_t>(0);
    bool clippedAway_ = false; ///< SDL takes an empty clip for none.
};

} // namespace engine::sdl
