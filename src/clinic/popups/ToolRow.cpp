/*
 * Builds a row from its look and returns the parts that the caller may still want to change.
 */
#include "clinic/popups/ToolRow.h"

#include "toolkit/Build.h"

using namespace engine;

ToolRow addToolRow(Node* book, int index, std::string_view picture, int coins, const ToolRowLook& look) {
    auto* row = addSprite(book, look.picture, {});
    row->setPosition(book->size().at(0, 0.95) + row->size().at(look.first.x + index % 2 * look.step.x,
                                                               look.first.y + index / 2 * look.step.y));

    auto* box = addSprite(row, "new/ui/ui_xzk.png", fraction(0.45, 0.5));
    auto* tool = addSprite(row, picture, fraction(look.toolAcross, 0.5));
    tool->setScale(fillScale(tool->size(), {32, 32}));
    const TextStyle style{.size = coins > 99 ? 13.f : look.fontSize, .font = std::string(look.font)};
    return {.box = box,
            .value =
                addLabel(row, std::to_string(coins), style, {88, 60, 38}, fraction(look.valueAcross, 0.5), 1),
            .coin = addSprite(row, "new/ui/ui_jbd.png", fraction(look.coinAcross, 0.5))};
}
