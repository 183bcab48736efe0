/*
 * Gives the offers their close button, a priced title and messages. The messages share one place
 * and a high z, so a later one lies over an earlier one and over the title.
 */
#include "clinic/older/PriceDialog.h"

#include "clinic/popups/SheetDigits.h"

using namespace engine;

PriceDialog::PriceDialog(std::string_view framePicture) : FramedDialog(framePicture) {
    addCancelButton({"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"});
}

void PriceDialog::setTitle(std::string_view picture, int price) {
    addSprite(frame(), picture, fraction(0.5, 0.65), 1)->setScale(0.6f);
    addSprite(frame(), "new/ui/ui_jbd.png", fraction(0.43, 0.4), 1)->setScale(1.5f);
    addAt(frame(), createSheetDigits(std::to_string(price), 0.3f), fraction(0.57, 0.4), 1)
        ->setColor({156, 39, 11});
}

void PriceDialog::addMessage(std::string_view picture) {
    addSprite(frame(), picture, fraction(0.5, 0.55), 100);
}
