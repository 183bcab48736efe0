#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

std::optional<Value> parse(pugi::xml_node element, int depth);

std::optional<Value> parseDictionary(pugi::xml_node element, int depth) {
    Value::Dictionary entries;
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto value = parse(key.next_sibling(), depth + 1);
        if (!value || std::string_view(key.name()) != "key")
            return {};
        entries.insert_or_assign(key.text().get(), std::move(*value));
    }
    return Value(std::move(entries));
}

std::optional<Value> parseArray(pugi::xml_node element, int depth) {
    Value::Array items;
    for (const auto child : element) {
        auto item = parse(child, depth + 1);
        if (!item)
            return {};
        items.push_back(std::move(*item));
    }
    return Value(std::move(items));
}

std::optional<Value> parse(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (depth > kMaxDepth)
        return {};
    if (kind == "dict")
        return parseDictionary(element, depth);
    if (kind == "array")
        return parseArray(element, depth);
    if (kind == "string")
        return Value(std::string(element.text().get()));
    if (kind == "integer")
        return Value(std::int64_t{element.text().as_llong()});
    if (kind == "real")
        return Value(element.text().as_double());
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    return {};
}

void append(pugi::xml_node parent, const Value& value) {
    constexpr const char* kinds[] = {"string", "", "integer", "real", "string", "array", "dict"};
    if (const auto* flag = std::get_if<bool>(&value.held())) {
        parent.append_child(*flag ? "true" : "false");
        return;
    }
    auto element = parent.append_child(kinds[value.held().index()]);
    if (const std::string text = value.asString(); !text.empty())
        element.text() = text.c_str();
    for (const auto& item : value.asArray())
        append(element, item);
    for (const auto& [key, entry] : value.asDictionary()) {
        element.append_child("key").text() = key.c_str();
        append(element, entry);
    }
}

} // namespace

double Value::asDouble(double fallback) const {
    double number = fallback;
    if (const auto* flag = std::get_if<bool>(&held_)) {
        number = *flag;
    } else {
        const std::string text = asString();
        std::from_chars(text.data(), text.data() + text.size(), number);
    }
    return std::isfinite(number) ? number : fallback;
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    constexpr double kExact = 0x1p53; // A double holds every whole number up to this.
    return static_cast<std::int64_t>(std::clamp(asDouble(static_cast<double>(fallback)), -kExact, kExact));
}

int Value::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
                return fmt::format("{}", held);
            return {};
        },
        held_);
}

const Value::Array& Value::asArray() const {
    static const Array none;
    const auto* items = std::get_if<Array>(&held_);
    return items ? *items : none;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary none;
    return isDictionary() ? std::get<Dictionary>(held_) : none;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const auto found = asDictionary().find(key);
    return found != asDictionary().end() ? found->second : null;
}

void Value::set(std::string_view key, Held value) {
    if (!isDictionary())
        held_ = Dictionary{};
    std::get<Dictionary>(held_).insert_or_assign(std::string(key), std::move(value));
}

std::optional<Value> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    return parse(document.child("plist").first_child(), 0);
}

std::string toPropertyList(const Value& value) {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    append(root, value);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::optional<Value> loadPropertyList(std::string_view name) {
    const auto xml = resources::read(name);
    auto value = xml ? parsePropertyList(*xml) : std::nullopt;
    if (xml && !value)
        log::error("{} is not a property list", name);
    return value;
}

} // namespace engine
