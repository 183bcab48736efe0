// One line of the checklist book or of the settlement: a tool, a check box, and the coins that it pays.
#pragma once

#include "engine/scene/Node.h"

struct ToolRow {
    engine::Node* box;
    engine::Node* value;
    engine::Node* coin;
};

/// Rows fill the book's two columns from the top left.
ToolRow addToolRow(engine::Node* book, int index, std::string_view picture, int coins);
