// The Java side, as static methods that take and give plain values. `JniHost` is the real one; tools put a
// stand-in in its place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace engine {

/// Nothing, or Java's boolean, int, float, long or String (as UTF-8).
using JavaValue = std::variant<std::monostate, bool, int, float, std::int64_t, std::string>;

class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Nothing comes back from a void method, a missing one, one that throws, or a null string.
    virtual JavaValue callStatic(const char* className, const char* method, const char* signature,
                                 std::span<const JavaValue> arguments) = 0;

    /// The host that the game calls; null while there is none.
    static inline JavaHost* current = nullptr;
};

} // namespace engine
