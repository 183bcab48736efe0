// One line of the checklist book or of the settlement: a tool, a check box, and the coins that it pays.
#pragma once

#include "engine/scene/Node.h"

struct ToolRow {
    engine::Node* box;
    engine::Node* value;
    engine::Node* coin;
};

struct ToolRowLook {
    std::string_view picture = "new/ui/ui_js_kuang_2.png";
    /// In sizes of a row: the first one's place from near the book's top-left corner, and the way to the next
    /// column and line.
    engine::Point first{0.69, -0.9}, step{1.06, -1.1};
    float toolAcross = 0.17f, valueAcross = 0.67f, coinAcross = 0.85f;
    std::string_view font = "NTAILUB.TTF";
    float fontSize = 15; ///< For up to two digits.
};

/// Rows fill the book's two columns from the top left.
ToolRow addToolRow(engine::Node* book, int index, std::string_view picture, int coins,
                   const ToolRowLook& look = {});
