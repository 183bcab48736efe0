#include "clinic/popups/ToolRow.h"

#include "toolkit/Build.h"

using namespace engine;

ToolRow addToolRow(Node* book, int index, std::string_view picture, int coins) {
    auto* row = addSprite(book, "new/ui/ui_js_kuang_2.png", {});
    row->setPosition(book->size().at(0, 0.95) +
                     row->size().at(0.69 + index % 2 * 1.06, -0.9 - index / 2 * 1.1));

    auto* box = addSprite(row, "new/ui/ui_xzk.png", fraction(0.45, 0.5));
    auto* tool = addSprite(row, picture, fraction(0.17, 0.5));
    tool->setScale(fillScale(tool->size(), {32, 32}));
    const TextStyle style{.size = coins > 99 ? 13.f : 15.f, .font = "NTAILUB.TTF"};
    return {.box = box,
            .value = addLabel(row, std::to_string(coins), style, {88, 60, 38}, fraction(0.67, 0.5), 1),
            .coin = addSprite(row, "new/ui/ui_jbd.png", fraction(0.85, 0.5))};
}
