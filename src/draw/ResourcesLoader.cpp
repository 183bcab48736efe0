/*
 * Builds the studio's tables from constant data when the loader is constructed, then serves them
 * by reference. One row of inks feeds the colour list and the pair list together, so an index
 * means the same ink in both lists of equal length. Books are expanded into cards whose file names
 * follow one of two folder layouts. After construction only randomColor changes the object,
 * because it remembers its last draw.
 */
#include "draw/ResourcesLoader.h"

#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/scene/PictureCache.h"

#include <array>
#include <fmt/core.h>

using namespace engine;

namespace PintraDraw {
namespace {

// One row for all the pens: `color` serves the one-colour pens and `pair` the two-colour pen. A
// pencilOnly row is left out of both shorter lists.
struct Ink {
    Color color;
    DoubleColor pair;
    bool pencilOnly = false;
};

// Row order is palette order, and pens remember colours by index, so moving a row changes what a
// remembered index shows. Skipped rows shift the shorter lists: {144, 0, 255} is entry 9 for the
// pencil but entry 8 for the chalk.
constexpr Ink kInks[] = {
    {{0, 0, 0}, {{0, 0, 0}, {255, 255, 255}}},
    {{255, 255, 255}, {{230, 230, 230}, {127, 127, 127}}},
    {{127, 127, 127}, {{255, 255, 255}, {0, 0, 0}}},
    {{196, 0, 0}, {{255, 233, 0}, {196, 0, 0}}},
    {{121, 1, 1}, {{203, 253, 0}, {121, 1, 1}}},
    {{255, 99, 161}, {{255, 250, 199}, {255, 99, 161}}},
    {{0, 120, 255}, {{255, 252, 0}, {0, 120, 255}}},
    {{0, 18, 255}, {{0, 251, 255}, {0, 18, 255}}},
    {{78, 0, 255}, {{12, 255, 0}, {78, 0, 255}}, true},
    {{144, 0, 255}, {{216, 255, 0}, {144, 0, 255}}},
    {{255, 0, 210}, {{255, 222, 159}, {255, 0, 210}}, true},
    {{246, 120, 254}, {{225, 254, 182}, {246, 120, 254}}, true},
    {{0, 198, 255}, {{3, 33, 100}, {0, 198, 255}}},
    {{133, 236, 255}, {{0, 78, 255}, {133, 236, 255}}, true},
    {{95, 255, 182}, {{42, 2, 254}, {95, 255, 182}}, true},
    {{0, 255, 42}, {{22, 1, 134}, {0, 255, 42}}},
    {{19, 185, 1}, {{255, 246, 0}, {19, 185, 1}}, true},
    {{0, 111, 29}, {{0, 254, 191}, {0, 111, 29}}, true},
    {{255, 0, 0}, {{246, 254, 0}, {255, 0, 0}}, true},
    {{255, 120, 0}, {{122, 253, 0}, {255, 120, 0}}},
    {{255, 180, 0}, {{255, 0, 0}, {255, 180, 0}}, true},
    {{255, 222, 0}, {{0, 0, 0}, {255, 222, 0}}, true},
    {{252, 255, 0}, {{0, 78, 255}, {252, 255, 0}}},
    {{228, 255, 0}, {{162, 0, 255}, {228, 255, 0}}, true},
};

constexpr Color kRainbow[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

constexpr int kStampCount = 12;
constexpr int kCardsPerBook = 4;

/// A book without stems keeps each card's files in a numbered folder.
struct BookFiles {
    std::string_view name, folder;
    std::string_view framesStem, maskStem, grayStem;
    std::array<std::pair<int, int>, kCardsPerBook> numbers; ///< What follows the stem, for each card.
};

// Position gives the book its number, counted from 1, and that number is part of its picture
// paths. Rows with only a name and a folder leave the stems empty, which selects the
// numbered-folder layout.
constexpr BookFiles kBooks[] = {
    {"Cars", "cars", "car", "car", "c", {{{1, 1}, {3, 1}, {3, 4}, {4, 2}}}},
    {"Girls", "girls", "girl", "girl", "gz", {{{2, 4}, {2, 3}, {2, 2}, {2, 1}}}},
    {"Dogs", "dogs", "g", "dog", "g", {{{1, 2}, {1, 4}, {2, 5}, {3, 3}}}},
    {"Cats", "cat"},
    {"Kids", "kids"},
    {"Animals", "animals"},
    {"Fruits", "fruits"},
};

/// A file that the package lacks keeps its name.
std::string fullPath(const std::string& name) {
    return resources::exists(name) ? resources::locate(name) : name;
}

// Both `book` and `index` count from 1. Only the mask and the grey picture go through fullPath;
// the other two names stay relative.
Card cardOf(const BookFiles& files, int book, int index) {
    const std::string picture = fmt::format("coloring/card/{}/{}.png", book, index);
    if (files.framesStem.empty()) {
        // Card 2 of "Cats" gets its frames from ColoringRes/cat/2/frames.plist, and its mask is a
        // picture.
        const std::string folder = fmt::format("ColoringRes/{}/{}/", files.folder, index);
        return {book,
                index,
                Card::Mask::Picture,
                picture,
                folder + "frames.plist",
                fullPath(folder + "x.png"),
                fullPath(folder + "g.png")};
    }
    const std::string folder = fmt::format("ColoringRes/{}", files.folder);
    // Card 3 of "Cars" has the numbers {3, 4}, which gives frames/car3-4.plist, mask/car_3_4.plist
    // and gray/c3-4-bottom.png under ColoringRes/cars. The separators differ from folder to
    // folder.
    const auto [set, page] = files.numbers[index - 1];
    return {book,
            index,
            Card::Mask::PropertyList,
            picture,
            fmt::format("{}/frames/{}{}-{}.plist", folder, files.framesStem, set, page),
            fullPath(fmt::format("{}/mask/{}_{}_{}.plist", folder, files.maskStem, set, page)),
            fullPath(fmt::format("{}/gray/{}{}-{}-bottom.png", folder, files.grayStem, set, page))};
}

Book bookOf(const BookFiles& files, int index) {
    Book book{index, std::string(files.name), fmt::format("coloring/book/book_{}.png", index)};
    for (int card = 1; card <= kCardsPerBook; ++card)
        book.cards.push_back(cardOf(files, index, card));
    return book;
}

} // namespace

ResourcesLoader::ResourcesLoader() {
    for (const Ink& ink : kInks) {
        colors_.push_back(ink.color);
        pairs_.push_back(ink.pair);
        // Both shorter lists grow in the same step, which keeps their indices paired.
        if (!ink.pencilOnly) {
            fewerColors_.push_back(ink.color);
            fewerPairs_.push_back(ink.pair);
        }
    }
    for (int stamp = 1; stamp <= kStampCount; ++stamp)
        stamps_.push_back(fmt::format("stamp_{}.png", stamp));
    for (int index = 1; const BookFiles& files : kBooks)
        books_.push_back(bookOf(files, index++));
}

void ResourcesLoader::loadSheets() {
    // The brushes share a sheet so that the highlighter's body and glow go out in one batch.
    for (const auto sheet : {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                             "DrawResources/stamp/stamp.plist", "DrawResources/brush/brush.plist"})
        pictures().addSheet(sheet);
}

Color ResourcesLoader::getUsedColorAtIndex(int index) const {
    // With 24 inks, -1 gives the first colour and 24 or more gives the last.
    return colors_[std::clamp<int>(index, 0, std::ssize(colors_) - 1)];
}

Color ResourcesLoader::randomColor() {
    constexpr int kCount = std::ssize(kRainbow);
    const int drawn = rng::next31() % kCount;
    // A repeated draw moves on to the next colour and wraps at the end, so 20 after 20 becomes 0.
    // As lastRandom_ starts at 0, the first colour handed out is never entry 0.
    lastRandom_ = drawn == lastRandom_ ? (drawn + 1) % kCount : drawn;
    return kRainbow[lastRandom_];
}

} // namespace PintraDraw
