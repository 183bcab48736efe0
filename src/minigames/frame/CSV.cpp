/*
 * Cuts a text into lines and the lines into cells, then pairs each later row with the names in the
 * first. The helpers eat a string view from the front, so each continues where the last stopped.
 * The rows stay in the object for getData() until the next parse.
 */
#include "minigames/frame/CSV.h"

#include "engine/io/Resources.h"

#include <algorithm>

namespace MiniGame {
namespace {

/// Takes the text before the next `separator` off the front of `text`. The separator stays.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator, find() gives npos and the whole rest is taken.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(taken.size());
    return taken;
}

bool skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found);
    return found;
}

/// Inside quotes a comma is plain, and two quotes are one.
std::string takeCell(std::string_view& line) {
    std::string cell;
    while (skip(line, '"')) {
        cell += takeUntil(line, '"');
        skip(line, '"');
        // A doubled quote: from "a""b" the first round takes a and adds one quote, and the second
        // quote then opens the round that takes b.
        if (line.starts_with('"'))
            cell += '"';
    }
    return cell.append(takeUntil(line, ','));
}

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> cells;
    // A comma always announces another cell, so a,,b, gives four, the second and last empty.
    if (!line.empty())
        do
            cells.push_back(takeCell(line));
        while (skip(line, ','));
    return cells;
}

} // namespace

std::vector<ValueMap> CSV::parser() {
    // A file that cannot be read gives no records.
    return parse(engine::resources::read(fileName_).value_or(""));
}

std::vector<ValueMap> CSV::parse(std::string_view text) {
    rows_.clear();
    int columns = 0;
    for (text = text.substr(0, text.find('\0')); !text.empty();) {
        std::string_view line = takeUntil(text, '\n');
        const bool blank = line.empty();
        // skip() must run for each line, since it also moves the text past the line break. A
        // carriage return goes only when a line break follows.
        line.remove_suffix(skip(text, '\n') && line.ends_with('\r'));
        if (!blank)
            columns = std::max(columns, static_cast<int>(rows_.emplace_back(split(line)).size()));
    }

    std::vector<ValueMap> records;
    for (int row = 1; row < std::ssize(rows_); ++row) {
        auto& record = records.emplace_back();
        // Rows shorter than the widest are filled up with empty texts.
        for (int column = 0; column < columns; ++column)
            record[getData(0, column)] = Value(getData(row, column));
    }
    return records;
}

std::string CSV::getData(int row, int column) const {
    const bool inside = row >= 0 && row < std::ssize(rows_) && column >= 0 && column < std::ssize(rows_[row]);
    return inside ? rows_[row][column] : "";
}

} // namespace MiniGame
