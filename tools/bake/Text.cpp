/*
 * Cuts text into pieces, reads numbers and escapes XML. The cutting functions return views into
 * the caller's text, which must outlive them.
 */
#include "bake/Text.h"

#include "bake/Job.h"

#include <charconv>
#include <fmt/core.h>

namespace bake {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Adds a piece for each separator and one for the rest, so the result is never empty: "a,,b"
    // gives "a", "" and "b", and an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!(text = trim(text)).empty()) {
        pieces.push_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must take up the whole text: "12px" stops at "p" and gives nothing, as do an
    // empty text and a leading space or plus sign.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(text))
        return *number;
    throw Error(fmt::format("\"{}\" is not a number", text));
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Apostrophes pass unchanged, so the result fits attributes in double quotes only.
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace bake
