/*
 * Stores the tables of the sources, repeats a visit for each combination of their rows, and tests
 * conditions on the values. forEach() takes its terms from left to right, and rowsOf() turns each
 * into a table, either spelled out in the term or found by name. The chosen cells are set in a
 * scope that the visitor receives, and holds() judges conditions against such a scope.
 */
#include "bake/Tables.h"

#include "bake/Formula.h"
#include "bake/Job.h"
#include "bake/Text.h"

#include <algorithm>
#include <fmt/core.h>

namespace bake {
namespace {

// A lone "-" stands for an empty cell, which could not be written where blanks separate the cells.
std::vector<std::string> cellsOf(const std::vector<std::string_view>& pieces) {
    std::vector<std::string> cells;
    for (const std::string_view piece : pieces)
        cells.emplace_back(trim(piece) == "-" ? "" : trim(piece));
    return cells;
}

// `written` is the row as the source has it, for the message only.
void addRow(Table& table, std::vector<std::string> row, std::string_view written) {
    if (row.size() != table.columns.size())
        throw Error(fmt::format("\"{}\" has {} cells, not {}", written, row.size(), table.columns.size()));
    table.rows.push_back(std::move(row));
}

/// The table that a term like "n=1..3,7" or "n:toy=1:kite,2:drum" spells out.
Table listed(std::string_view names, std::string_view items) {
    Table table{.columns = cellsOf(split(names, ':'))};
    for (const std::string_view item : split(items, ',')) {
        // Ranges count only with a single column; with more, dots are ordinary text. "n=1..3,7"
        // gives the rows 1, 2, 3 and 7, and a range that runs backwards, like "3..1", gives none.
        const size_t dots = item.find("..");
        if (table.columns.size() > 1) {
            addRow(table, cellsOf(split(item, ':')), item);
        } else if (dots == item.npos) {
            addRow(table, cellsOf({item}), item);
        } else {
            const auto last = int(toNumber(item.substr(dots + 2)));
            for (auto n = int(toNumber(item.substr(0, dots))); n <= last; ++n)
                table.rows.push_back({std::to_string(n)});
        }
    }
    return table;
}

// Numbers are compared by value, so "1.0" is the same as "1". Other texts must match exactly.
bool same(std::string_view left, std::string_view right) {
    return left == right || (asNumber(left) && asNumber(left) == asNumber(right));
}

bool termHolds(std::string_view term, const Scope& scope) {
    // Turns round the whole rest of the term: "!n=1,2" holds when n is neither 1 nor 2, as does
    // "n!=1,2".
    if (term.starts_with('!'))
        return !termHolds(term.substr(1), scope);
    const size_t signAt = term.find_first_of("!=<>");
    // The left side is a formula, while the right side is text in which only {...} is replaced. So
    // "n=m" compares with the letter m, and "n={m}" with the value of m.
    const std::string value = evaluate(term.substr(0, signAt), scope);
    if (signAt == term.npos)
        return !value.empty() && value != "0";

    // Takes the whole run of sign characters, so "n>=3" yields ">=", while a run like "=>" ends at
    // the error below.
    const std::string_view sign = term.substr(signAt, term.find_first_not_of("!=<>", signAt) - signAt);
    const std::string wanted = scope.fill(term.substr(signAt + sign.size()));
    const bool equal = std::ranges::any_of(split(wanted, ','), [&](auto one) { return same(value, one); });
    if (sign == "=" || sign == "!=")
        return equal == (sign == "=");
    // Equality is settled first, and only unequal values are converted to numbers. With n at 3,
    // "n<=3" holds and "n<3" does not, both without a conversion.
    if (sign == "<" || sign == "<=")
        return equal ? sign == "<=" : toNumber(value) < toNumber(wanted);
    if (sign == ">" || sign == ">=")
        return equal ? sign == ">=" : toNumber(value) > toNumber(wanted);
    throw Error(fmt::format("no comparison \"{}\"", sign));
}

} // namespace

void Tables::add(const std::string& name, const std::string& file, std::string_view text) {
    const auto lines = split(trim(text), '\n');
    // The heading decides for the whole table: its first bar or tab becomes the separator, and
    // without either the cells are split at blanks. Under "name|cost", the row "red kite|5" has
    // two cells.
    const size_t barAt = lines.front().find_first_of("|\t");
    const auto cells = [&](std::string_view line) {
        return cellsOf(barAt == text.npos ? words(line) : split(line, lines.front()[barAt]));
    };
    Table table{file, cells(lines.front())};
    try {
        for (size_t i = 1; i < lines.size(); ++i)
            if (!trim(lines[i]).empty())
                addRow(table, cells(lines[i]), trim(lines[i]));
    } catch (const Error& error) {
        throw Error(fmt::format("{}#{}: {}", file, name, error.what()));
    }
    tables_.emplace(name, std::move(table));
}

void Tables::forEach(std::string_view terms, std::string_view file, const Scope& outer,
                     const Visit& visit) const {
    const auto all = words(terms);
    int count = 0;
    // One level of recursion for each term, with the last term changing fastest: "n=1..2 c=a,b"
    // visits 1a, 1b, 2a and 2b, counted from 1 to 4. Without terms there is a single visit.
    const std::function<void(size_t, Scope)> combine = [&](size_t term, Scope values) {
        if (term == all.size()) {
            // Set after all columns and in a scope inside `outer`, so {row} means the count of the
            // innermost repetition.
            values.set(kRowCount, std::to_string(++count));
            return visit(values);
        }
        // Filled with the values of the terms before it, so "n=1..3 m=1..{n}" makes 1 + 2 + 3 = 6
        // visits. The terms are split at blanks before this, so none can contain one.
        const Table table = rowsOf(values.fill(all[term]), file);
        for (const auto& row : table.rows) {
            // A fresh copy for each row, so that no value leaks into the next.
            Scope more = values;
            // Columns are set one by one, so a cell can use those to its left: under "w h", the
            // row "4 {w}" sets h to 4.
            for (size_t i = 0; i < row.size(); ++i)
                more.set(table.columns[i], more.fill(row[i]));
            combine(term + 1, std::move(more));
        }
    };
    combine(0, Scope(&outer));
}

const Table& Tables::named(std::string_view name, std::string_view file) const {
    const auto [first, last] = tables_.equal_range(name);
    if (first == last)
        throw Error(fmt::format("no table named \"{}\"", name));
    // A table in the asking file wins over those of the same name elsewhere. Otherwise the name
    // must belong to one table only, so that the choice never depends on the order of loading.
    for (auto table = first; table != last; ++table)
        if (table->second.file == file)
            return table->second;
    if (const auto second = std::next(first); second != last)
        throw Error(
            fmt::format("both {} and {} have a table \"{}\"", first->second.file, second->second.file, name));
    return first->second;
}

Table Tables::rowsOf(std::string_view term, std::string_view file) const {
    if (const size_t equals = term.find('='); equals != term.npos)
        return listed(term.substr(0, equals), term.substr(equals + 1));
    const size_t open = term.find('[');
    const Table& whole = named(term.substr(0, open), file);
    if (open == term.npos)
        return whole;

    Table chosen{.columns = whole.columns};
    // "toys[kite,drum]" picks the rows whose first cell is kite, then those with drum, in the
    // order of the keys and not of the table. A key may match several rows but must match one.
    for (const std::string_view key : split(term.substr(open + 1, term.find(']') - open - 1), ',')) {
        const size_t before = chosen.rows.size();
        std::ranges::copy_if(whole.rows, std::back_inserter(chosen.rows),
                             [&](const auto& row) { return row.front() == key; });
        if (chosen.rows.size() == before)
            throw Error(fmt::format("no row \"{}\" in {}", key, term));
    }
    return chosen;
}

// Every term must hold, so an empty condition is true.
bool holds(std::string_view terms, const Scope& scope) {
    return std::ranges::all_of(words(terms), [&](std::string_view term) { return termHolds(term, scope); });
}

} // namespace bake
