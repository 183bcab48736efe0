/*
 * Lays chosen pictures out on one sheet with their names below them. Choosing comes first, then
 * Shelves gives each picture a place, and only then is the sheet's height known and the canvas
 * made. Backings and names are drawn as one SVG, and the pictures are pasted over it.
 */
#include "bake/ContactSheet.h"

#include "bake/Pictures.h"
#include "bake/Shelves.h"
#include "bake/Text.h"

#include <fmt/core.h>
#include <fnmatch.h>

namespace bake {
namespace {

constexpr double kWidth = 1000, kGap = 6, kLargest = 480;
constexpr double kNameHeight = 11, kLetterWidth = 4.6;

std::vector<Picture> choose(const Path& assets, const std::string& choice) {
    const Library library(assets);
    std::vector<Picture> pictures = findPictures(library);
    // A choice that exists as a path selects by where the pictures come from; anything else is a
    // pattern for their names.
    const bool isSource = exists(Path(choice));
    const std::string prefix = isSource ? relative(Path(choice), assets).string() : "";
    std::erase_if(pictures, [&](const Picture& picture) {
        return isSource ? !picture.origin.starts_with(prefix)
                        : fnmatch(choice.c_str(), picture.name.c_str(), 0) != 0;
    });
    if (pictures.empty())
        throw Error("no picture matches " + choice);
    // One drawing under several names is shown once.
    const auto repeats =
        std::ranges::unique(pictures, {}, [](const Picture& picture) { return picture.drawing.svg; });
    pictures.erase(repeats.begin(), repeats.end());
    return pictures;
}

} // namespace

void writeContactSheet(const Path& assets, const std::string& choice, const Path& file) {
    std::vector<Picture> pictures = choose(assets, choice);
    Shelves shelves(kWidth, kGap);
    std::vector<Shelves::Place> places;
    std::string backing;
    for (Picture& picture : pictures) {
        // These are references, so the scaled size is also the one that render() uses below.
        auto& [svg, width, height] = picture.drawing;
        // Shrinks but never enlarges: 960 x 240 gets a scale of 0.5 and becomes 480 x 120.
        const double scale = std::min(1.0, kLargest / std::max(width, height));
        width *= scale;
        height *= scale;
        const std::string name = Path(picture.name).filename();
        // A long name widens the place: 20 letters take 20 * 4.6 = 92 points even under a narrower
        // picture.
        const auto place =
            shelves.add(std::max(width, double(name.size()) * kLetterWidth), height + kNameHeight);
        places.push_back(place);
        backing +=
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#A9BCCB"/>)"
                        R"(<text x="{}" y="{}">{}</text>)",
                        place.x, place.y, width, height, place.x, place.y + height + 9, escapeXml(name));
    }

    Canvas canvas(kWidth, shelves.height());
    canvas.draw(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="Fredoka" )"
                    R"(font-size="9"><rect width="{0}" height="{1}" fill="#C5D3DE"/>{2}</svg>)",
                    kWidth, shelves.height(), backing));
    // Places were added in the order of the pictures, so one index serves both.
    for (size_t i = 0; i < pictures.size(); ++i)
        canvas.paste(pictures[i].render(), places[i].x, places[i].y);
    canvas.save(file);
}

} // namespace bake
