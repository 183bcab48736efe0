// The drawing studio's tables: colours, the palette of each pen, stamps and colouring books.
#pragma once

#include "engine/core/Color.h"
#include "state/Singleton.h"

#include <string>
#include <vector>

namespace PintraDraw {

/// The outside and the inside of the two-colour pen's line.
struct DoubleColor {
    engine::Color first, second;

    bool operator==(const DoubleColor&) const = default;
};

// What an entry of each list holds. A stamp is the name of its picture.
using NormalPenFile = engine::Color;
using LightPenFile = engine::Color;
using DoubleColorPenFile = DoubleColor;
using ChalkPenFile = engine::Color;
using StampFile = std::string;

/// A page of a colouring book.
struct Card {
    enum class Mask { PropertyList, Picture };

    int bookIndex, index; ///< Both count from 1.
    Mask kind;
    std::string picture, framesFile, maskFile, grayPicture;
};

struct Book {
    int index;
    std::string name, picture;
    std::vector<Card> cards;
};

class ResourcesLoader : public WQSingleton<ResourcesLoader> {
public:
    ResourcesLoader();

    /// Makes the frames of the studio's sprite sheets known.
    static void loadSheets();

    const std::vector<engine::Color>& getUsedColors() const { return colors_; }
    /// The index is clamped.
    engine::Color getUsedColorAtIndex(int index) const;
    const std::vector<DoubleColor>& getDoubleColors() const { return pairs_; }
    /// A colour of the rainbow, never the same twice in a row.
    engine::Color randomColor();

    // The pencil has every colour; the other pens have 13 of them.

    const std::vector<NormalPenFile>& getNormalPenFiles() const { return colors_; }
    const std::vector<LightPenFile>& getLightPenFiles() const { return fewerColors_; }
    const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return fewerPairs_; }
    const std::vector<ChalkPenFile>& getChalkPenFiles() const { return fewerColors_; }
    const std::vector<StampFile>& getStampFiles() const { return stamps_; }

    /// Names only: the package has none of their files.
    const std::vector<Book>& getBooks() const { return books_; }

private:
    std::vector<engine::Color> colors_, fewerColors_;
    std::vector<DoubleColor> pairs_, fewerPairs_;
    std::vector<StampFile> stamps_;
    std::vector<Book> books_;
    int lastRandom_ = 0;
};

} // namespace PintraDraw
