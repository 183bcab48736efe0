// XML property lists, as a tree of values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Its accessors forgive: a number may be written as text, and what is missing or of another kind gives the
/// fallback or is empty. So `list["frames"]["x"].asFloat()` is always safe.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;
    using Held = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary>;

    Value() = default;
    Value(Held held) : held_(std::move(held)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(held_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(held_); }
    const Held& held() const { return held_; }

    bool asBool(bool fallback = false) const { return asDouble(fallback) != 0; }
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    double asDouble(double fallback = 0) const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    bool contains(std::string_view key) const { return asDictionary().contains(key); }
    const Value& operator[](std::string_view key) const;
    /// Makes this a dictionary if it is not one.
    void set(std::string_view key, Held value);

private:
    Held held_;
};

std::optional<Value> parsePropertyList(std::string_view xml);
std::string toPropertyList(const Value& value);
/// By resource name. One that is missing or damaged is logged.
std::optional<Value> loadPropertyList(std::string_view name);

} // namespace engine
