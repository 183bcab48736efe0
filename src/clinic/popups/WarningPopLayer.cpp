/*
 * Builds the bare frame, to which the openers and setters add pictures and text. openNoVideo and
 * openNotEnough return a warning whose OK button already closes it; one made with create still
 * needs that wiring.
 */
#include "clinic/popups/WarningPopLayer.h"

#include "clinic/popups/BuyDiamondLayer.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

WarningPopLayer::WarningPopLayer() : FramedDialog("new/ui/ui_dbj_1.png") {
    addCancelButton({"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"});
    addOKButton({"new/ui/ui_ok_1.png", "new/ui/ui_ok_2.png"});
}

WarningPopLayer* WarningPopLayer::openNoVideo(Node* parent) {
    auto* warning = openDialog<WarningPopLayer>(parent);
    warning->setPictureVideo();
    warning->closeOn(warning->getOKButton());
    return warning;
}

WarningPopLayer* WarningPopLayer::openNotEnough(Node* parent) {
    auto* warning = openDialog<WarningPopLayer>(parent);
    warning->setCloseSound(kMainButtonSound);
    warning->setPictureNotEnough();
    // The follow-up is tied to the parent and captures nothing of the warning, which OK closes.
    warning->closeOn(
        warning->getOKButton(),
        {parent, [parent] { openDialog<BuyDiamondLayer>(parent, 10000)->setCloseSound(kMainButtonSound); }});
    return warning;
}

void WarningPopLayer::addPicture(std::string_view picture) {
    addSprite(frame(), picture, fraction(0.5, 0.65), 100);
}

void WarningPopLayer::addReward(std::string_view picture) {
    addPicture(picture);
    addText("50", 25, 0.15f);
}

// The height is fixed, so the "50" of a reward at 0.15 and a title at 0.5 share one line.
void WarningPopLayer::addText(std::string text, float size, float across) {
    addLabel(frame(), std::move(text), {.size = size, .font = getFont("MicrosoftNewTaiLue-Bold")},
             {227, 21, 21}, fraction(across, 0.59), 1);
}
