// One value of the store, with its key and its default said once.
#pragma once

#include <string>
#include <string_view>
#include <utility>

/// `T` is int, bool, float or std::string. Every write is flushed.
template <class T>
class Saved {
public:
    explicit Saved(std::string_view key, T fallback = {}) : key_(key), fallback_(std::move(fallback)) {}
    /// One of a numbered family: the key is `prefix` followed by `number`.
    static Saved numbered(std::string_view prefix, int number) {
        return Saved(std::string(prefix) + std::to_string(number));
    }

    T get() const;
    void set(const T& value) const;

private:
    std::string key_;
    T fallback_;
};
