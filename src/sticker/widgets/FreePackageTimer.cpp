/*
 * Shows the service's remaining seconds in three labels on a pulsing button, refreshed by a
 * one-second timer until the time is up. A touch stops the pulse and a tap starts it again.
 */
#include "sticker/widgets/FreePackageTimer.h"

#include "sticker/data/StickersService.h"
#include "sticker/widgets/StickersUtil.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace Sticker {
namespace {
constexpr std::string_view kTick = "updateTime";
}

FreePackageTimer::FreePackageTimer(Callback<> due)
    : ControlButton("stickers/ui/ui_freein_1.png"), due_(std::move(due)) {
    on(ControlEvent::TouchDown, {this, &FreePackageTimer::toStart});
    onTap({this, &FreePackageTimer::startdonghua});
    // From zero, the first beat of the pulse makes the button grow in.
    setScale(0);
    startdonghua();
    initTime(addSprite(this, "stickers/ui/ui_freein_2.png", kMiddle, 1));
}

void FreePackageTimer::startdonghua() {
    run(pulse(1.1f));
}

void FreePackageTimer::initTime(Node* dial) {
    for (auto [label, across] : {std::pair{&hours_, 0.3}, {&minutes_, 0.5}, {&seconds_, 0.72}}) {
        *label = addLabel(dial, "", comicStyle(), {12, 59, 189}, fraction(across, 0.185), 2);
        (*label)->setScale(0.6f);
    }
    // Even with no time left here, due_ waits for the first tick.
    showTime(std::max<std::int64_t>(service().timePdd(), 0));
    schedule(kTick, 1, {this, &FreePackageTimer::updateTime});
}

void FreePackageTimer::updateTime() {
    if (const std::int64_t left = service().timePdd(); left >= 1) {
        showTime(left);
    } else {
        unschedule(kTick);
        due_();
    }
}

void FreePackageTimer::showTime(std::int64_t seconds) {
    // 3725 seconds read 1:02:05, with no leading zero for the hours.
    hours_->setText(fmt::format("{}:", seconds / 3600));
    minutes_->setText(fmt::format("{:02}:", seconds % 3600 / 60));
    seconds_->setText(fmt::format("{:02}", seconds % 60));
}

} // namespace Sticker
