// A static method of the host's bridge class that is called like a function. Its Java signature follows from
// its C++ one. If the host lacks the method, or it throws, the result is false, 0 or an empty text.
#pragma once

#include "engine/io/JavaHost.h"

#include <array>
#include <string_view>
#include <type_traits>

/// How a type is written in a Java signature.
template <class T>
inline constexpr const char* kJavaType = nullptr;
template <>
inline constexpr const char* kJavaType<void> = "V";
template <>
inline constexpr const char* kJavaType<bool> = "Z";
template <>
inline constexpr const char* kJavaType<int> = "I";
template <>
inline constexpr const char* kJavaType<float> = "F";
template <>
inline constexpr const char* kJavaType<std::int64_t> = "J";
template <>
inline constexpr const char* kJavaType<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* kJavaType<std::string_view> = kJavaType<std::string>;

template <class Signature>
struct JavaMethod;

template <class Result, class... Args>
struct JavaMethod<Result(Args...)> {
    const char* name;
    const char* className = "com/corekit/velmo/template/ZQJni";

    Result operator()(Args... args) const {
        static const std::string signature =
            (std::string("(") + ... + kJavaType<Args>)+')' + kJavaType<Result>;
        const std::array<engine::JavaValue, sizeof...(Args)> arguments{owned(args)...};
        engine::JavaValue answer;
        if (engine::JavaHost* host = engine::JavaHost::current)
            answer = host->callStatic(className, name, signature.c_str(), arguments);
        if constexpr (!std::is_void_v<Result>) {
            const Result* result = std::get_if<Result>(&answer);
            return result ? *result : Result{};
        }
    }

private:
    static std::string owned(std::string_view text) { return std::string(text); }
    static auto owned(auto number) { return number; }
};
