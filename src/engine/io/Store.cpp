// The file has a line for each value, "checksum type "key" "value"", and a last one that counts them. So
// damage is noticed, and even when the good copy is damaged too, the lines that are whole are kept.
#include "engine/io/Store.h"

#include "engine/core/Service.h"
#include "engine/io/SaveFolder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <iomanip>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// In the order of the alternatives of `Store::Value`, since `toText` picks the name by the
// variant's index.
constexpr std::string_view kTypeNames[] = {"bool", "int", "real", "text"};

/// FNV-1a.
std::string checksum(std::string_view type, std::string_view key, std::string_view value) {
    // The bytes are taken as unsigned, or those above 127 would be sign-extended and change the
    // hash. The product wraps at 32 bits.
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : fmt::format("{} {} {}", type, key, value))
        hash = (hash ^ byte) * 16777619;
    return fmt::format("{:08x}", hash);
}

/// Keeps a text on its line.
std::string escaped(std::string_view text) {
    // The percent sign is escaped too, so a "%n" in the text is not taken for a newline: "5%" and
    // a newline become "5%p%n".
    std::string result;
    for (const char c : text)
        result += c == '%' ? "%p" : c == '\n' ? "%n" : std::string(1, c);
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    // After a percent sign, "n" gives a newline and any other character gives a percent sign; one
    // at the very end stands for itself.
    for (std::size_t i = 0; i < text.size(); ++i)
        result += text[i] != '%' || i + 1 == text.size() ? text[i] : text[++i] == 'n' ? '\n' : '%';
    return result;
}

std::string lastLine(std::size_t count) {
    return fmt::format("end of {} values", count);
}

std::string toText(const Store::Values& values) {
    std::ostringstream file;
    for (const auto& [plainKey, value] : values) {
        const std::string_view type = kTypeNames[value.index()];
        const std::string key = escaped(plainKey);
        // A bool is written as "true" or "false", which `toValue` expects. The checksum covers the
        // escaped text, before `std::quoted` adds its own marks.
        const std::string text =
            escaped(std::visit([](const auto& held) { return fmt::to_string(held); }, value));
        file << checksum(type, key, text) << ' ' << type << ' ' << std::quoted(key) << ' '
             << std::quoted(text) << '\n';
    }
    file << lastLine(values.size()) << '\n';
    return file.str();
}

template <class T>
T toNumber(std::string_view text) {
    // Stays zero if the text does not start with a number or the number does not fit.
    T number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Store::Value toValue(std::string_view type, std::string_view text) {
    if (type == "bool")
        return text == "true";
    if (type == "int")
        return toNumber<std::int64_t>(text);
    if (type == "real")
        return toNumber<double>(text);
    return unescaped(text);
}

/// Adds the values of the sound lines. True if the whole file is sound.
bool addValues(std::string_view bytes, Store::Values& values) {
    std::istringstream file{std::string(bytes)};
    std::size_t count = 0;
    for (std::string line; std::getline(file, line);) {
        // `count` holds the sound lines so far. If one of three is damaged, it is 2 here, "end of
        // 3 values" does not match, and the file is reported as damaged.
        if (line == lastLine(count))
            return true;
        std::string sum, type, key, text;
        std::istringstream(line) >> sum >> type >> std::quoted(key) >> std::quoted(text);
        if (sum == checksum(type, key, text)) {
            // `emplace` keeps a value that is already there. When the good copy is read after a
            // damaged file, it only fills in the keys that file lost.
            values.emplace(unescaped(key), toValue(type, text));
            // Counts known keys as well, or a sound good copy would miss its own total.
            ++count;
        }
    }
    return false;
}

} // namespace

Store& store() {
    return service<Store>();
}

Store::Store() : Store(saveFolder()) {}

Store::Store(SaveFolder& folder) : folder_(folder) {
    // The check also does the loading: each copy it is shown adds its sound lines to `values_`,
    // even if the copy is then refused.
    folder_.readSound(kFileName, [this](std::string_view bytes) { return addValues(bytes, values_); });
    if (values_.empty())
        return;
    // What was saved from damaged files is now in memory alone, so it does not wait for the frame's end.
    folder_.write(kFileName, toText(values_));
    folder_.commitNow(kFileName);
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the detour loses nothing in range. A stored 3000000000
    // gives 2147483647, and 2.7 gives 2.
    return static_cast<int>(std::clamp<double>(getDouble(key, fallback), Limits::min(), Limits::max()));
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    if (const auto* whole = find<std::int64_t>(key))
        return static_cast<double>(*whole);
    const auto* real = find<double>(key);
    // Infinity and NaN give the fallback; a NaN would pass through the clamp in `getInt`, and its
    // cast to int is undefined.
    return real && std::isfinite(*real) ? *real : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so an int 1 set over a real 1 is still
    // saved.
    if (const auto known = values_.find(key); known != values_.end() && known->second == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    // The whole file is queued anew on each change, replacing the text queued before, so many
    // changes in a frame cost one commit.
    folder_.write(kFileName, toText(values_));
}

void Store::flush() {
    folder_.flush();
}

} // namespace engine
