/*
 * Turns a wall drawn as text into a list of bricks, from the top row down and from left to right,
 * which the scene then places and colours.
 */
#include "minigames/breakout/BrickLayouts.h"

#include <string_view>

namespace breakout {
namespace {

/// The layouts stand side by side. A letter is a brick of that colour.
// clang-format off
constexpr std::string_view kRows[][kLayoutCount] = {
    {"aa........aa", "aabbbbbbbbaa", "aa..aaaa..aa"},
    {"abb......bba", "..aa.dd.aa..", "ec...aa...ce"},
    {"abbccccccbba", "....eeee....", "ec..dddd..ce"},
    {"abbcddddcbba", "...deeeed...", "ec..b.b...ce"},
    {"abbcdeedcbba", "..cd.ee.dc..", "ec..b.b...ce"},
    {"abb..ee..bba", "..cdeeeedc..", "ec.ab.ba..ce"},
    {"abb..ee..bba", ".bcde..edcb.", "ecaab.baaace"},
    {"abbcdeedcbba", ".bcdeeeedcb.", "edcdcaaaaade"},
    {"abbcdeedcbba", ".b..eeee..b.", "ecccacacccce"},
    {"abbcdeedcbba", ".b..eeee..b.", "e.ba...ab..e"},
    {"abb......bba", "abcdeeeedcba", "e.ba...ab..e"},
    {"abb......bba", "abcd.ee.dcba", "e.b.aaa.b..e"},
    {"aa........aa", "a...e..e...a", "e...bbb....e"},
    {"............", "a.c.cccc.c.a", "e...c.c....e"},
    {"............", "a.a.aaaa.a.a", "e...c.c....e"},
};
// clang-format on

} // namespace

// `layout` is used as an index unchecked, so it must run from 0 to kLayoutCount - 1. Letters must
// stay within the first kColorCount, as the scene looks up a picture by `color`. In layout 1 the
// top row starts "aab", which gives columns 0 and 1 colour 0 and column 2 colour 1.
std::vector<BrickPlace> bricksOf(int layout) {
    std::vector<BrickPlace> bricks;
    for (int row = 0; row < std::ssize(kRows); ++row)
        for (int column = 0; column < kColumns; ++column)
            if (const char cell = kRows[row][layout][column]; cell != '.')
                bricks.push_back({row, column, cell - 'a'});
    return bricks;
}

} // namespace breakout
