/*
 * Asks the bonus timer ten times a second how long is left, and switches the button between its
 * waiting and its ready look. Both go through `setEnabled`, so what is shown and what can be
 * tapped always change together.
 */
#include "clinic/road/VXBonusMenuItem.h"

#include "clinic/road/BonusTimer.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

VXBonusMenuItem::VXBonusMenuItem(std::string_view normal, std::string_view selected,
                                 std::string_view disabled, Callback<Node*> tapped)
    : MenuItem(normal, selected, disabled, std::move(tapped)),
      glow_(addSprite(this, "new/ui/b4.png", kMiddle, -1)),
      bonusSprite_(addSprite(this, "new/ui/bonus.png", kMiddle, 10)),
      countdownLabel_(addLabel(this, " ", {.size = 12.5f, .font = "Helvetica-Bold", .box = {53, 13}},
                               colors::black, kMiddle, 10)) {
    glow_->run(forever(sequence(fadeOut(0.3f), fadeIn(0.3f))));
    countdownLabel_->setAnchor(anchor::top);
}

void VXBonusMenuItem::onEnter() {
    if (bonus::isUsedUp()) {
        setVisible(false);
        return;
    }
    // Called once directly, so the button is right before the first tick.
    refresh();
    schedule("refresh", 0.1f, {this, &VXBonusMenuItem::refresh});
}

void VXBonusMenuItem::refresh() {
    const auto seconds = bonus::getLastTimeCountdown();
    if (seconds)
        countdownLabel_->setText(bonus::formatlastTime(*seconds));
    // No countdown at all counts as 0 seconds, which makes the button ready.
    setEnabled(seconds.value_or(0) == 0);
}

void VXBonusMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    glow_->setVisible(enabled);
    countdownLabel_->setVisible(!enabled);
    bonusSprite_->setAnchor(enabled ? anchor::center : anchor::bottom);
    bonusSprite_->setY(height() / 2 - (enabled ? 0 : 3));
}
