/*
 * Builds the offer in two steps: the constructor makes the buttons, and unlockTool then puts the
 * tool and the price on them. The opener has to attach the actions of both buttons.
 */
#include "clinic/popups/CBPopLayer.h"

using namespace engine;

namespace {

constexpr Size kToolBox{60, 60};
constexpr Color kPriceColor{227, 21, 21};

void addTool(Node* button, std::string_view picture, float across) {
    auto* tool = addSprite(button, picture, fraction(across, 0.5), 100);
    tool->setScale(fitScale(tool->size(), kToolBox));
}

} // namespace

CBPopLayer::CBPopLayer() : FramedDialog("new/ui/ui_dbj.png") {
    addCancelButton({"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"}, fraction(0.93, 0.95));
    addOKButton({"new/ui/ui_unlock_1.png", "new/ui/ui_unlock_2.png"}, fraction(0.5, 0.8));
    freeButton_ = addFrameButton({"new/ui/ui_unlock_3.png", "new/ui/ui_unlock_4.png"}, fraction(0.49, 0.5));
}

void CBPopLayer::unlockTool(int price, std::string_view picture) {
    addTool(getOKButton(), picture, 0.19f);
    addTool(freeButton_, picture, 0.18f);
    // Three digits need the smaller font: a price of 99 is written at size 20, and 100 at 13.
    addLabel(getOKButton(), std::to_string(price), {.size = price > 99 ? 13.f : 20.f, .font = "NTAILUB.TTF"},
             kPriceColor, fraction(0.53, 0.375), 1);
}
