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
    /// Logs an error if a surface of it is left, which from then on draws nothing and takes no drawing.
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
    /// Null for the window, and for a surface that is not one of this painter's.
    SDL_Texture* textureOf(Surface* surface) const;
    std::unique_ptr<Surface> createSurface(SDL_TextureAccess access, int width, int height);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    bool clippedAway_ = false; ///< SDL takes an empty clip for none.
    bool lostTarget_ = false;  ///< The target is not one of this painter's, and takes nothing.
};

} // namespace engine::sdl
