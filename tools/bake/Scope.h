// The named values that {...} can use at one place in a source. A scope sees those of the scopes around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(std::string_view name, std::string value) { values_.emplace_back(name, std::move(value)); }
    /// The innermost, latest value of that name, or null.
    const std::string* find(std::string_view name) const;
    /// Whether this very scope sets the name.
    bool owns(std::string_view name) const;
    /// The text with each {formula} replaced by its value.
    std::string fill(std::string_view text) const;

private:
    const Scope* outer_;
    std::vector<std::pair<std::string, std::string>> values_;
};

/// Where a repetition keeps its count. {row} means this unless a source has a "row" of its own.
constexpr std::string_view kRowCount = "#row";

} // namespace bake
