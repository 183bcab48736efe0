/*
 * Renders SVG through librsvg onto a cairo surface, pastes canvases onto each other and writes the
 * result as PNG or JPEG. Sizes come in as design points and are turned into whole pixels by
 * toPixels. Pixels are held with their colours already multiplied by alpha, which isBlank and
 * saveJpeg rely on. Failures of the libraries are thrown as Error.
 */
#include "bake/Canvas.h"

#include "bake/Borrowed.h"
#include "bake/Files.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <mutex>

namespace bake {
namespace {

// A null object is fine here, as unique_ptr does not call its deleter on null; draw tests for it
// afterwards.
template <class T>
auto owned(T* object) {
    return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

[[noreturn]] void fail(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(message);
}

/// Hides the machine's fonts, so that text comes out the same everywhere.
void useOwnFonts() {
    FcConfig* config = FcConfigCreate();
    for (const Path& font : fontFiles())
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.c_str())))
            throw Error("cannot read " + font.string());
    // The current configuration holds its own reference, so ours can be dropped.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

std::shared_ptr<cairo_t> penOn(cairo_surface_t* surface) {
    return {cairo_create(surface), cairo_destroy};
}

int toPixels(double points) {
    // At two pixels to a point, 10.3 points make 20.6 and so 21 pixels.
    return int(std::lround(points * kDensity));
}

} // namespace

Canvas::Canvas(double width, double height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, toPixels(width), toPixels(height)),
               cairo_surface_destroy) {
    // A size that rounds to 0 gives a valid surface without pixels, hence the second test. For
    // example, 0.2 points make 0 pixels and throw.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS || pixels().empty())
        throw Error(fmt::format("no picture can be {} x {}", width, height));
}

void Canvas::draw(const std::string& svg) {
    static std::once_flag fonts;
    // The fonts must be in place before the first text is laid out. If setting them up throws, the
    // next draw tries again.
    std::call_once(fonts, useOwnFonts);

    GError* error = nullptr;
    const auto document =
        owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        fail(error);
    const RsvgRectangle viewport{0, 0, double(cairo_image_surface_get_width(surface_.get())),
                                 double(cairo_image_surface_get_height(surface_.get()))};
    if (!rsvg_handle_render_document(document.get(), penOn(surface_.get()).get(), &viewport, &error))
        fail(error);
}

void Canvas::paste(const Canvas& other, double x, double y) {
    const auto pen = penOn(surface_.get());
    // The offset is in whole pixels, so the other canvas is laid over this one without being
    // resampled.
    cairo_set_source_surface(pen.get(), other.surface_.get(), toPixels(x), toPixels(y));
    cairo_paint(pen.get());
}

std::span<const uint32_t> Canvas::pixels() const {
    cairo_surface_t* surface = surface_.get();
    // Cairo may still hold back drawing, so it is flushed before its memory is read. Rows of
    // four-byte pixels have no padding, which allows one span for the whole picture.
    cairo_surface_flush(surface);
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
            size_t(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface)};
}

bool Canvas::isBlank() const {
    // A fully clear pixel is 0 in all four channels, because its colours are multiplied by an
    // alpha of 0.
    return std::ranges::all_of(pixels(), [](uint32_t pixel) { return pixel == 0; });
}

void Canvas::save(const Path& file) const {
    if (file.extension() == ".jpg")
        saveJpeg(file);
    else if (file.extension() != ".png")
        throw Error("a picture's name ends in .png or .jpg");
    else if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error("cannot write " + file.string());
}

void Canvas::saveJpeg(const Path& file) const {
    std::vector<guchar> rgb;
    // Adding 255 - alpha lays the pixel on white. A red of 128 at alpha 128 gives 128 + 127 = 255,
    // while its green of 0 gives 127. No sum passes 255, since a colour is at most its alpha.
    for (const uint32_t pixel : pixels())
        for (const int shift : {16, 8, 0})
            rgb.push_back((pixel >> shift & 255) + 255 - (pixel >> 24));
    const int width = cairo_image_surface_get_width(surface_.get());
    // The pixbuf uses the bytes of rgb without copying them, so rgb has to live until the picture
    // is saved.
    const auto picture =
        owned(gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, width,
                                       int(pixels().size()) / width, width * 3, nullptr, nullptr));
    GError* error = nullptr;
    if (!gdk_pixbuf_save(picture.get(), file.c_str(), "jpeg", &error, "quality", "95", nullptr))
        fail(error);
}

const std::string& Canvas::fingerprint() {
    static const std::string text = [] {
        std::string made = fmt::format("librsvg {} at {}", LIBRSVG_VERSION, kDensity);
        for (const Path& font : fontFiles())
            made += ' ' + digest(readFile(font));
        return made;
    }();
    return text;
}

} // namespace bake

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links what it keeps by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}
#endif
