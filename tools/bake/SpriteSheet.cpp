/*
 * Arranges the frames of one sheet and makes two jobs, one for the property list and one for the
 * texture. The layout is worked out once, when the jobs are made; the list's text and the later
 * painting both read it, so they agree on where each frame is.
 */
#include "bake/SpriteSheet.h"

#include "bake/Files.h"
#include "bake/Shelves.h"
#include "bake/Text.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// Keeps a frame's neighbours from bleeding into it when it is scaled.
constexpr double kGap = 2;

// Owns its pictures, so that the texture's job can carry a copy and draw them later.
struct Sheet {
    std::vector<std::pair<Picture, Shelves::Place>> frames;
    double width, height;
};

// Frame names are keys in the property list and must differ. The map holds views into `frames`,
// which must stay unchanged meanwhile.
void checkNames(const std::vector<Picture>& frames) {
    std::map<std::string_view, std::string_view> origins;
    for (const Picture& frame : frames)
        if (const auto [first, fresh] = origins.emplace(frame.name, frame.origin); !fresh)
            throw Error(
                fmt::format("{}: frame {} is also made by {}", frame.origin, frame.name, first->second));
}

/// Tallest first, into a rough square.
Sheet pack(std::vector<Picture> frames) {
    // Equal heights keep the order of the sources, so the same frames give the same layout and the
    // same recipe.
    std::ranges::stable_sort(frames, std::greater(),
                             [](const Picture& frame) { return frame.drawing.height; });
    double area = 0, widest = 0;
    for (const Picture& frame : frames) {
        area += (frame.drawing.width + kGap) * (frame.drawing.height + kGap);
        widest = std::max(widest, frame.drawing.width);
    }
    // Four frames of 30 by 30 have an area of 4 * 32 * 32 = 4096 with gaps, so the width is
    // ceil(64 * 1.1) + 4 = 75. Two fit in a row, and the height comes to 66. Taking `widest` into
    // account lets a single broad frame fit as well.
    Sheet sheet{.width = std::ceil(std::max(widest, std::sqrt(area) * 1.1)) + 2 * kGap};
    Shelves shelves(sheet.width, kGap);
    for (Picture& frame : frames) {
        // Must come before the move, as the sizes are read from the frame.
        const auto place = shelves.add(frame.drawing.width, frame.drawing.height);
        sheet.frames.emplace_back(std::move(frame), place);
    }
    sheet.height = shelves.height();
    return sheet;
}

std::string describe(const Sheet& sheet, const Path& texture) {
    std::string text =
        fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                    "<key>texture</key><string>{}</string>\n<key>frames</key><dict>\n",
                    escapeXml(texture.filename().string()));
    // The sizes are the drawing's own, not rounded up: a frame 10.5 wide is listed so, though its
    // neighbour begins 11 + 2 further on.
    for (const auto& [frame, place] : sheet.frames)
        text +=
            fmt::format("<key>{}</key><dict><key>x</key><real>{}</real><key>y</key><real>{}</real>"
                        "<key>width</key><real>{}</real><key>height</key><real>{}</real></dict>\n",
                        escapeXml(frame.name), place.x, place.y, frame.drawing.width, frame.drawing.height);
    return text + "</dict></dict></plist>\n";
}

void paint(const Sheet& sheet, const Path& file) {
    Canvas canvas(sheet.width, sheet.height);
    // Frames are rendered only now, so one that comes out blank against its will fails the
    // texture's job, not the packing.
    for (const auto& [frame, place] : sheet.frames)
        canvas.paste(frame.render(), place.x, place.y);
    canvas.save(file);
}

} // namespace

Jobs spriteSheetJobs(const std::string& plist, std::vector<Picture> frames) {
    checkNames(frames);
    // Needs at least one frame. Copied before pack() takes the frames and sorts them, so it is the
    // first in the order of the sources.
    const std::string origin = frames.front().origin;
    const Path texture = Path(kPictureFolder + plist).replace_extension(".png");
    const Sheet sheet = pack(std::move(frames));
    const std::string description = describe(sheet, texture);

    // The description covers names, places and sizes. The drawings are added because a new colour,
    // say, would leave it unchanged.
    std::string recipe = Canvas::fingerprint() + description;
    for (const auto& [frame, place] : sheet.frames)
        recipe += frame.drawing.svg;
    return {plainJob(kPictureFolder + plist, origin, description),
            {texture, origin, recipe, [sheet](const Path& file) { paint(sheet, file); }}};
}

} // namespace bake
