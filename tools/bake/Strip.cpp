#include "bake/Strip.h"

#include "bake/Canvas.h"
#include "bake/Files.h"

#include <fmt/core.h>
#include <glib.h>

#include <memory>

namespace bake {
namespace {

/// A PNG file as an SVG image's address, since the renderer reads no outside file.
std::string inlined(const Path& shot) {
    const std::string bytes = readFile(shot);
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return "data:image/png;base64," + std::string(text.get());
}

} // namespace

void writeStrip(const std::vector<Path>& shots, const Path& file) {
    if (shots.empty())
        throw Error("a strip needs at least one screenshot");
    // In points, which the canvas draws at two pixels each.
    constexpr double height = 225, width = height * 2 / 3;
    std::string images;
    for (size_t i = 0; i < shots.size(); ++i)
        images += fmt::format(R"(<image x="{}" width="{}" height="{}" preserveAspectRatio="xMidYMid slice" )"
                              R"(href="{}"/>)",
                              double(i) * width, width, height, inlined(shots[i]));
    const double total = width * double(shots.size());
    Canvas canvas(total, height);
    canvas.draw(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", total,
                            height, images));
    canvas.save(file);
}

} // namespace bake
