/*
 * Lights the tab without a callback, wires the others and keeps the mark pulsing. Whether the mark
 * was showing is kept in the service, so it carries over from one bar to the next.
 */
#include "sticker/widgets/ButtonTitleLayer.h"

#include "sticker/data/StickersService.h"
#include "sticker/widgets/StickersUtil.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {

ButtonTitleLayer::ButtonTitleLayer() : newMark_(addSprite(stickers_, kNewMark, fraction(0.7, 0.8))) {
    refreshNewMark();
}

ControlButton* ButtonTitleLayer::addTab(int column) {
    // Pictures come in pairs: column -1 takes 1 and 2, column 1 takes 5 and 6.
    const auto picture = [](int number) { return fmt::format("stickers/ui/ui_home_{}.png", number); };
    auto* tab = addButton(this, {picture(2 * column + 3), picture(2 * column + 4)}, fraction(0.5, 0.05));
    tab->setX(tab->x() + column * 0.9f * tab->width());
    return tab;
}

void ButtonTitleLayer::connect(Callback<Node*> home, Callback<Node*> album, Callback<Node*> stickers) {
    for (const auto& [tab, touched] : {std::pair{home_, home}, {album_, album}, {stickers_, stickers}}) {
        tab->setEnabled(static_cast<bool>(touched));
        tab->setHighlighted(!touched);
        tab->on(ControlEvent::TouchDown, touched);
    }
}

void ButtonTitleLayer::refreshNewMark() {
    // A mark that was hidden starts at zero, and the first beat of the pulse brings it up.
    if (!service().getisScale())
        newMark_->setScale(0);
    newMark_->setVisible(service().hasNewStickers());
    service().SetisScale(newMark_->isVisible());
    newMark_->stopAllActions();
    newMark_->run(pulse(1.1f));
}

} // namespace Sticker
