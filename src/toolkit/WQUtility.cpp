/*
 * Works out extensions, version differences and scales from its arguments alone.
 */
#include "toolkit/WQUtility.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

using namespace engine;

namespace WQSupports {
namespace {

/// Takes the piece before the next dot off the version. One that is missing or no number is 0.
long long takeNumber(std::string_view& version) {
    const std::string piece(version.substr(0, version.find('.')));
    version.remove_prefix(std::min(piece.size() + 1, version.size()));
    // The clamp to the range of `int` keeps the later subtraction from overflowing `long long`,
    // however many digits a piece has.
    return std::clamp<long long>(std::strtoll(piece.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

} // namespace

// The search stops at a slash too, so a dot in a folder's name does not count: "a.b/c" gives
// nothing, and "x/Photo.PNG" gives ".png".
std::string WQUtility::fileExtention(std::string_view path) {
    const auto mark = path.find_last_of("./");
    if (mark == path.npos || path[mark] == '/')
        return {};
    std::string extension(path.substr(mark));
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

// Pieces compare as numbers, so "1.10" is 1 above "1.9". "1.2" equals "1.2.0", and a fourth piece
// is ignored.
int WQUtility::compareVerstionString(std::string_view a, std::string_view b) {
    for (int piece = 0; piece < 3; ++piece)
        if (const long long difference = takeNumber(a) - takeNumber(b))
            return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
    return 0;
}

float WQUtility::scaleFit(Size from, Size to) {
    // For a target of 100 x 100, a size of 400 x 200 gets 0.5 and still covers it. One of 200 x
    // 100 would need 1 to cover, so it is fitted inside at 0.5.
    const float covering = fillScale(from, to);
    return covering < 1 ? covering : fitScale(from, to);
}

} // namespace WQSupports
