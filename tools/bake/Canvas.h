// Pixels to draw SVG on and to save.
#pragma once

#include "bake/Job.h"

#include <memory>
#include <span>

struct _cairo_surface;

namespace bake {

/// Pixels to a design point.
constexpr int kDensity = 2;

class Canvas {
public:
    /// Sizes and places are in design points.
    Canvas(double width, double height);

    /// Fits an SVG document to the whole canvas.
    void draw(const std::string& svg);
    void paste(const Canvas& other, double x, double y);
    bool isBlank() const;
    /// Writes a PNG with straight alpha, or a JPEG on white, as the extension says.
    void save(const Path& file) const;

    /// What the pixels depend on besides the documents: the renderer's version and the fonts.
    static const std::string& fingerprint();

private:
    void saveJpeg(const Path& file) const;
    std::span<const uint32_t> pixels() const;

    std::shared_ptr<_cairo_surface> surface_;
};

} // namespace bake
