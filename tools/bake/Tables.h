// The tables of what varies within a family, and the terms that choose rows from them.
#pragma once

#include "bake/Scope.h"

#include <functional>
#include <map>

namespace bake {

struct Table {
    std::string file;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

class Tables {
public:
    using Visit = std::function<void(Scope& row)>;

    void add(const std::string& name, const std::string& file, std::string_view text);
    /// Visits each combination of the terms' rows, with a scope inside `outer` that holds its values. `file`
    /// is where the terms are written: its own tables come first.
    void forEach(std::string_view terms, std::string_view file, const Scope& outer, const Visit& visit) const;

private:
    const Table& named(std::string_view name, std::string_view file) const;
    Table rowsOf(std::string_view term, std::string_view file) const;

    std::multimap<std::string, Table, std::less<>> tables_;
};

/// Whether every term of a condition, such as "pet=cat,dog n>2", holds.
bool holds(std::string_view terms, const Scope& scope);

} // namespace bake
