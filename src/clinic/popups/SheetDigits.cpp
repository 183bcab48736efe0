/*
 * Cuts the sheet into twelve equal cells, which follow the character codes from "." through "/" to
 * "9".
 */
#include "clinic/popups/SheetDigits.h"

#include "engine/scene/PictureCache.h"

using namespace engine;

CharMapLabel* createSheetDigits(std::string_view text, float scale) {
    constexpr std::string_view kSheet = "new/ui/ui_dsz.png";
    const Size sheet = pictures().sizeOf(kSheet);
    auto* label = CharMapLabel::create(text, kSheet, {sheet.width / 12, sheet.height}, '.');
    label->setScale(scale);
    return label;
}
