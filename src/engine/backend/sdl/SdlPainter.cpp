/*
 * Draws triangles, textured or plain, through an SDL renderer, with blend modes composed for
 * premultiplied colour. Surfaces wrap SDL textures, and a surface is turned back into its texture
 * before SDL sees it. Setting the target also drops the clip, so a clip has to be set after the
 * target. Both steps leave a flag that later drawing checks, since SDL would take a foreign target
 * for the window and an empty clip for none.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

/// A texture of the renderer. Destroying the renderer destroys its textures, so one that outlives it has
/// nothing left to destroy.
struct SdlSurface : Surface {
    SdlSurface(const Painter& painter, SDL_Texture* texture) : Surface(painter), texture(texture) {}
    ~SdlSurface() override {
        if (isHeld())
            SDL_DestroyTexture(texture);
    }

    SDL_Texture* const texture;
};

SDL_BlendMode modeOf(Blend blend) {
    // Colour and alpha share their factors, so that what is drawn into a target stays
    // premultiplied.
    const auto factors = [](SDL_BlendFactor source, SDL_BlendFactor destination) {
        return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::Normal: break;
    case Blend::Add:
        // Only the colour is added. The destination keeps its alpha, so a glow does not make a
        // transparent target more opaque.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // The source's colour is ignored here and in Mask. Erase removes the destination where the
    // source is opaque, and Mask keeps it only there.
    case Blend::Erase: return factors(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Mask: return factors(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    // Draws only where the destination is already covered. Its alpha stays as it was: s * d + d *
    // (1 - s) = d.
    case Blend::Inside: return factors(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
    return factors(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

int rounded(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

} // namespace

std::unique_ptr<SdlPainter> SdlPainter::open(SDL_Window* window, Size frameSize, bool vsync) {
    // SDL reads this hint when it creates a renderer, so it is set before the loop.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        // A driver that cannot be queried or is not a GL one is passed over, and so is one whose
        // renderer cannot be created. The first that works is used.
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 ||
            (info.name != std::string_view("opengl") && info.name != std::string_view("opengles2")))
            continue;
        const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateRenderer(window, driver, flags)})
            return std::make_unique<SdlPainter>(std::move(renderer), frameSize);
    }
    return nullptr;
}

SdlPainter::SdlPainter(Owned<SDL_Renderer, SDL_DestroyRenderer> renderer, Size frameSize)
    : renderer_(std::move(renderer)) {
    // SDL letterboxes the frame from now on, and reports the pointer in the frame's pixels.
    SDL_RenderSetLogicalSize(renderer_.get(), rounded(frameSize.width), rounded(frameSize.height));
}

SdlPainter::~SdlPainter() {
    if (surfaceCount() > 0)
        log::error("pictures that outlive their painter: {}", surfaceCount());
}

// Null has two meanings here, so callers that must tell the window from a foreign surface also
// check the pointer they passed in.
SDL_Texture* SdlPainter::textureOf(Surface* surface) const {
    const auto* mine = own<SdlSurface>(surface);
    return mine ? mine->texture : nullptr;
}

std::unique_ptr<Surface> SdlPainter::createSurface(SDL_TextureAccess access, int width, int height) {
    // RGBA32 means the bytes r, g, b, a in memory on any machine, which is the order of the fields
    // of Color.
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<SdlSurface>(*this, texture);
}

std::unique_ptr<Surface> SdlPainter::upload(const Image& image) {
    auto surface = createSurface(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // The last argument is the length of a row in bytes: four a pixel, without padding between
    // rows.
    if (surface)
        SDL_UpdateTexture(textureOf(surface.get()), nullptr, image.pixels.data(), image.width * 4);
    return surface;
}

std::unique_ptr<Surface> SdlPainter::createTarget(int width, int height) {
    auto surface = createSurface(SDL_TEXTUREACCESS_TARGET, width, height);
    if (!surface)
        return nullptr;
    // The driver clears it far quicker than it would copy that many transparent pixels.
    SDL_Texture* const current = SDL_GetRenderTarget(renderer_.get());
    // Changing the target can lose the clip, so it is read before the change and set again after
    // the old target is back.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_.get(), &clip);
    // Without a clip SDL reports an empty rectangle, so whether there is one has to be asked
    // separately.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), textureOf(surface.get()));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), current);
    SDL_RenderSetClipRect(renderer_.get(), clipped ? &clip : nullptr);
    return surface;
}

void SdlPainter::setTarget(Surface* target) {
    SDL_Texture* const texture = textureOf(target);
    // A null target is the window. A foreign surface also gives a null texture, and the flag keeps
    // its drawing from landing on the window.
    lostTarget_ = target && !texture;
    SDL_SetRenderTarget(renderer_.get(), texture);
    // A new target starts without a clip, and this also resets clippedAway_.
    setClip({});
}

void SdlPainter::setClip(std::optional<Rect> clip) {
    const Rect area = clip.value_or(Rect{});
    // The edges are rounded, not the size, so that clips that touch still share an edge. From x
    // 10.4 with width 5.2 the edges are 10 and 16, and a neighbour that starts at 15.6 starts at
    // 16 too.
    const SDL_Rect pixels{rounded(area.x), rounded(area.y), rounded(area.right()) - rounded(area.x),
                          rounded(area.top()) - rounded(area.y)};
    // A thin clip can become empty by rounding: from 10.1 to 10.4 both edges are 10.
    clippedAway_ = clip && SDL_RectEmpty(&pixels);
    SDL_RenderSetClipRect(renderer_.get(), clip ? &pixels : nullptr);
}

void SdlPainter::clear(Color color) {
    if (lostTarget_)
        return;
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
}

void SdlPainter::draw(Surface* surface, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    // The vertices are passed to SDL without a copy, so Vertex must keep the layout of SDL_Vertex:
    // position, colour, texture coordinate.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    SDL_Texture* const texture = textureOf(surface);
    // A null surface means plain coloured triangles. A surface without a texture here would be
    // drawn that way too, so it is skipped.
    if (clippedAway_ || lostTarget_ || (surface && !texture))
        return;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (texture)
        SDL_SetTextureBlendMode(texture, modeOf(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_.get(), modeOf(blend));
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Image SdlPainter::read() {
    if (lostTarget_)
        return {};
    // The viewport comes in the frame's pixels and has to be scaled to the output's. A width of
    // 320 at scale 1.5 gives 321 * 1.5 = 481.5, cut to 481, plus 1: 482, where 480 are needed.
    SDL_Rect area;
    SDL_RenderGetViewport(renderer_.get(), &area);
    float scale = 1;
    SDL_RenderGetScale(renderer_.get(), &scale, nullptr);
    // A letterboxed frame is scaled, so its size is rounded up to hold all that SDL reads.
    const auto pixels = [scale](int size) {
        return scale == 1 ? size : static_cast<int>((size + 1) * scale) + 1;
    };
    // Pixels that SDL does not fill, such as those added by rounding up, stay black.
    auto image = Image::filled(pixels(area.w), pixels(area.h), colors::black);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * 4);
    // The window's alpha carries no meaning, so a picture of it is made opaque. A target keeps its
    // own alpha.
    if (!SDL_GetRenderTarget(renderer_.get()))
        for (Color& pixel : image.pixels)
            pixel.a = 255;
    return image;
}

void SdlPainter::present() {
    SDL_RenderPresent(renderer_.get());
}

} // namespace engine::sdl
