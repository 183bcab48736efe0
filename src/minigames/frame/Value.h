// A value of any kind that a data file may hold, with conversions between the kinds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace MiniGame {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using IntKeyMap = std::map<int, Value>;

class Value {
public:
    /// In the order of `Payload`.
    enum class Type { NONE, BYTE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };
    using Payload = std::variant<std::monostate, std::uint8_t, int, float, double, bool, std::string,
                                 ValueVector, ValueMap, IntKeyMap>;

    Value() = default;
    explicit Value(Payload payload) : payload_(std::move(payload)) {}

    Type getType() const { return static_cast<Type>(payload_.index()); }
    /// Switches to an empty payload of that kind.
    void reset(Type type);
    void clear() { reset(Type::NONE); }

    // A text gives its leading number, or 0; a container gives 0, false and no text.

    std::uint8_t asByte() const { return static_cast<std::uint8_t>(asInt()); }
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // A value of another kind becomes an empty container first.

    ValueVector& asValueVector() { return become<ValueVector>(); }
    ValueMap& asValueMap() { return become<ValueMap>(); }
    IntKeyMap& asIntKeyMap() { return become<IntKeyMap>(); }

    /// Of the same kind, and equal; fractions within the precision of a float.
    bool operator==(const Value& other) const;
    /// The whole tree, for the log.
    std::string getDescription() const { return "\n" + describe(0); }

private:
    template <class T>
    T& become() {
        return std::holds_alternative<T>(payload_) ? std::get<T>(payload_) : payload_.emplace<T>();
    }
    std::string describe(int depth) const;

    Payload payload_;
};

} // namespace MiniGame
