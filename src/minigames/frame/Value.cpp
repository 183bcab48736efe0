#include "minigames/frame/Value.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace MiniGame {

void Value::reset(Type type) {
    static const Payload empty[] = {
        {}, std::uint8_t{}, 0, 0.f, 0.0, false, std::string(), ValueVector(), ValueMap(), IntKeyMap()};
    payload_ = empty[static_cast<int>(type)];
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const auto* text = std::get_if<std::string>(&payload_);
    const double number = text ? static_cast<double>(std::strtoll(text->c_str(), nullptr, 10)) : asDouble();
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asDouble() const {
    if (const auto* text = std::get_if<std::string>(&payload_)) {
        const std::size_t point = text->find('.');
        return std::atof(text->substr(0, point == text->npos ? point : point + 8).c_str()); // Seven decimals.
    }
    return std::visit(
        []<class T>(const T& held) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return held;
            return 0;
        },
        payload_);
}

bool Value::asBool() const {
    return getType() == Type::STRING ? asString() != "0" && asString() != "false" : asDouble() != 0;
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::BYTE: return std::string(1, static_cast<char>(asByte()));
    case Type::INTEGER: return std::to_string(asInt());
    case Type::FLOAT: return fmt::format("{:.7f}", asDouble());
    case Type::DOUBLE: return fmt::format("{:.16f}", asDouble());
    case Type::BOOLEAN: return asBool() ? "true" : "false";
    case Type::STRING: return std::get<std::string>(payload_);
    default: return {};
    }
}

bool Value::operator==(const Value& other) const {
    if (getType() == other.getType() && (getType() == Type::FLOAT || getType() == Type::DOUBLE))
        return std::abs(asDouble() - other.asDouble()) <= std::numeric_limits<float>::epsilon();
    return payload_ == other.payload_;
}

std::string Value::describe(int depth) const {
    const std::string indent(depth, '\t');
    std::string entries;
    const auto add = [&](const auto& key, const Value& value) {
        entries += fmt::format("{}\t{}: {}", indent, key, value.describe(depth + 1));
    };
    const auto addAll = [&](const auto* map) {
        if (map)
            for (const auto& [key, value] : *map)
                add(key, value);
    };
    if (const auto* items = std::get_if<ValueVector>(&payload_))
        for (std::size_t i = 0; i < items->size(); ++i)
            add(i, (*items)[i]);
    addAll(std::get_if<ValueMap>(&payload_));
    addAll(std::get_if<IntKeyMap>(&payload_));

    if (getType() < Type::VECTOR)
        return asString() + '\n';
    const char* brackets = getType() == Type::VECTOR ? "[]" : "{}";
    return fmt::format("{0}{1}{2}\n{3}{1}{4}\n", depth > 0 ? "\n" : "", indent, brackets[0], entries,
                       brackets[1]);
}

} // namespace MiniGame
