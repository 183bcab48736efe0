// Reads a packaged table of comma-separated values, whose first line names the columns.
#pragma once

#include "minigames/frame/Value.h"

namespace MiniGame {

class CSV {
public:
    explicit CSV(std::string fileName) : fileName_(std::move(fileName)) {}

    /// Reads the file. Each line after the first gives its cells, as texts, by column name.
    std::vector<ValueMap> parser();
    /// The same for a text.
    std::vector<ValueMap> parse(std::string_view text);
    /// Row 0 is the header. Outside the table the cell is empty.
    std::string getData(int row, int column) const;

private:
    std::string fileName_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace MiniGame
