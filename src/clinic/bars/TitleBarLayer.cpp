/*
 * Adds a back button to the balance bar, and posts a notice each time the counters refresh, once
 * the base class has done its part.
 */
#include "clinic/bars/TitleBarLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Notices.h"

using namespace engine;

TitleBarLayer::TitleBarLayer(bool keepAdGap)
    : BalanceBar(keepAdGap, {.diamondsAcross = 0.28f, .coinsAcross = 0.72f, .tipDrop = 1.3f, .tipBob = 0.7f}),
      leftButton_(addCornerButton({"new/ui/ui_front_1.png", "new/ui/ui_front_2.png"}, 0, 0.7f)) {
    log::info("{:f}", adGap());
}

void TitleBarLayer::reloadCoinsSchedule() {
    BalanceBar::reloadCoinsSchedule();
    notices().post(kRefreshedNotice);
}
