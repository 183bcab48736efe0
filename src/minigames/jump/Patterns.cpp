#include "minigames/jump/Patterns.h"

#include "minigames/frame/Draws.h"
#include "minigames/frame/MiniGameUi.h"

using namespace engine;

namespace jump {
namespace {

constexpr float kMiddleHeights = 3840;
constexpr float kGreatHeights = 8640;

struct Pattern {
    Size gap;
    float range;           ///< How far from the screen's edge it may start.
    std::string_view rows; ///< From the bottom up, split by spaces; # is a platform.
    int repeats = 1;       ///< Of all the rows.
    float lean = 0;        ///< Platform widths to the right a row. One that leans left starts at the right.
};

constexpr Pattern kPatterns[kPatternCount] = {
    {{5, 5},
     45,
     "######## .####### ..###### ...##### ....#### .....### ......## .......# "
     "#....... ##...... ###..... ####.... #####... ######.."},
    {{10, 12.5}, 170, "####", 20},
    {{2.5, 100}, 2, "########## .########. ..######.. ...####... ....##...."},
    {{25, 25}, 180, "#.# .#. #.#"},
    {{2.5, 25}, 160, "##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##..."},
    {{2.5, 25}, 160, "...## ..##. .##.. ##... .##.. ..##. ...## ..##. .##.. ##... .##.. ..##. ...##"},
    {{2.5, 2.5}, 95, "...#... ..###.. .#####. ####### .#####. ..###.. ...#..."},
    {{0, 20}, 5, "#", 20, 0.25},
    {{0, 20}, 5, "#", 20, -0.25},
    {{100, 80}, 30, "#.. #.. #.. #.. #.. .#. .#. .#. .#. .#. ..# ..# ..# ..# ..#"},
    {{100, 80}, 30, "..# ..# ..# ..# ..# .#. .#. .#. .#. .#. #.. #.. #.. #.. #.."},
    {{150, 100}, 110, "#. .#", 4},
    {{0, 0}, 290, "#"},
    {{60, 0}, 20, "#..#"},
    {{10, 100}, 50, "...#... ..#.#.. .#...#. #.....#"},
    {{17.5, 100}, 5, ".##.... ....##. ..##... .....## ##....."},
    {{175, 0}, 85, "##"},
    {{115, 100}, 0, "..# .#. #.. #.. #.. #.. .#. ..# .#. #.. #.. #.. #.."},
    {{20, 100}, 15, ".#.... .....# #..... ....#."},
    {{112.5, 0},
     5,
     ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... ..# ..# ..# ..# ..# ..#"},
    {{112.5, 0},
     5,
     ".#. .#. .#. .#. .#. .#. ... ... ... #.# #.# #.# #.# #.# #.# ... ... ... #.. #.. #.. #.. #.. #.."},
};

/// One from `first` to `last`, where drawing `first` stands for an easier one from `easiest` to `first`.
int drawPattern(int easiest, int first, int last) {
    const int easier = createRandomInt(easiest, first);
    const int drawn = createRandomInt(first, last);
    return drawn == first ? easier : drawn;
}

} // namespace

std::vector<Point> layOutPattern(int pattern, float base, Size platform) {
    const auto& [gap, range, rows, repeats, lean] = kPatterns[pattern];
    const float inset = createRandomInt(0, range) + platform.width / 2;
    const float left = lean < 0 ? MiniGame::kWidth - inset : inset;

    std::vector<Point> centres;
    for (int round = 0, row = 0; round < repeats; ++round, ++row) {
        int column = 0;
        for (const char cell : rows) {
            if (cell == '#')
                centres.emplace_back(left + column * (platform.width + gap.width) +
                                         row * lean * platform.width,
                                     base + row * (platform.height + gap.height));
            row += cell == ' ';
            column = cell == ' ' ? 0 : column + 1;
        }
    }
    return centres;
}

int choosePattern(float height) {
    if (height < kMiddleHeights)
        return createRandomInt(0, 5);
    return height < kGreatHeights ? drawPattern(0, 5, 11) : drawPattern(6, 11, 20);
}

float gapAbove(float height) {
    if (height < kMiddleHeights)
        return createRandomInt(0, 10) < 5 ? 40 : 80;
    if (height < kGreatHeights)
        return createRandomInt(0, 10) > 4 ? 80 : 100;
    const int draw = createRandomInt(0, 11);
    return draw < 4 ? 110 : draw > 7 ? 120 : 100;
}

} // namespace jump
