// Small pieces of text handling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> words(std::string_view text);
std::optional<double> asNumber(std::string_view text);
/// Like asNumber, but throws Error.
double toNumber(std::string_view text);
std::string escapeXml(std::string_view text);

} // namespace bake
