/*
 * Adds up what a play earned while it lays out the tool rows, then shows the sum as a filling bar
 * and pays it when the next button is tapped. `setPicture` must come first: `setCoinProgress`
 * reads the sums it leaves, and `btnAnimation` the time at which the buttons may appear.
 */
#include "clinic/road/NewAccountLayer.h"

#include "clinic/popups/SheetDigits.h"
#include "clinic/popups/ToolRow.h"
#include "engine/action/Actions.h"
#include "engine/effect/ProgressTimer.h"
#include "state/CoinService.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::string_view kBar = "new/ui/ui_jdtd_1.png";

} // namespace

NewAccountLayer::NewAccountLayer()
    : FramedDialog("new/ui/ui_js_kuang_1.png"), nextButton_(addBottomButton("new/ui/ui_next.png", 0.8f)),
      retryButton_(addBottomButton("new/ui/ui_retry.png", 0.2f)),
      skipButton_(addBottomButton("new/ui/ui_up.png", 0.5f)) {
    frame()->setY(0.52f * height());
    addCancelButton({"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"}, fraction(0.97, 0.97));
    nextButton_->onTap({this, &NewAccountLayer::AddCoin});
}

ControlButton* NewAccountLayer::addBottomButton(std::string_view picture, float across) {
    return addFrameButton({picture}, fraction(across, 0), {.anchor = anchor::top});
}

Action NewAccountLayer::popIn(float seconds) {
    return sequence(delay(seconds), scaleTo(0.15f, 1.2f), scaleTo(0.05f, 1));
}

// `used` is read by the index of the tool, so it needs at least as many flags as there are tools.
// The sums are not reset, so a second call would add to them.
void NewAccountLayer::setPicture(std::span<const PaidTool> tools, const std::vector<bool>& used) {
    for (int i = 0; i < std::ssize(tools); ++i) {
        const auto [picture, coins] = tools[i];
        const ToolRow row = addToolRow(frame(), i, picture, coins);
        addSprite(row.box, used[i] ? "new/ui/ui_xzk_qd.png" : "new/ui/ui_xzk_cw.png", kMiddle);
        earned_ += used[i] ? coins : 0;
        total_ += coins;

        for (Node* node : {row.value, row.coin}) {
            node->setScale(0);
            node->run(popIn(rowsEndTime_));
        }
        // Three tools pop in at 0.5, 0.7 and 0.9 s, and leave 1.1 s as the time for the buttons.
        rowsEndTime_ += 0.2f;
    }
}

void NewAccountLayer::setCoinProgress() {
    auto* bar = addSprite(frame(), kBar, fraction(0.5, 0.2));
    addSprite(bar, "new/ui/ui_jbtx_1.png", fraction(0.1, 0.5), 2);
    auto* filling = addAt(bar, ProgressTimer::create("new/ui/ui_jdtd_2.png"), fraction(0.52, 0.54));

    // The cast keeps the fraction, which integer division would drop. Without tools the total is
    // zero and the bar stays empty.
    const float ratio = total_ > 0 ? static_cast<float>(earned_) / total_ : 0;
    // 30 of 40 coins give 0.75, so the bar runs to 75 in 1.5 s.
    run(sequence(delay(0.5f), tween(2 * ratio, 0, 100 * ratio, {filling, &ProgressTimer::setPercentage})));

    // Earned, the slash and the total, at fractions of the bar's width.
    const std::pair<std::string, float> numbers[] = {
        {std::to_string(earned_), 0.48f}, {"/", 0.6f}, {std::to_string(total_), 0.71f}};
    for (const auto& [text, across] : numbers)
        addAt(bar, createSheetDigits(text, 0.17f), fraction(across, 0.5), 10);
}

void NewAccountLayer::btnAnimation() {
    for (Node* button : {retryButton_, skipButton_, nextButton_}) {
        // After three rows the next button comes last, at 1.25 s, and the others at 1.1 s.
        const float wait = rowsEndTime_ + (button == nextButton_ ? 0.15f : 0);
        button->setScale(0.01f);
        button->run(sequence(delay(wait), eased(ease::backOut, scaleTo(0.2f, 1))));
    }
}

void NewAccountLayer::setPictureSkip() {
    addSprite(frame(), "new/ui/ui_tcwz_1.png", fraction(0.5, 0.2));
}

void NewAccountLayer::AddCoin() {
    // The flag is set as it is tested, so a second tap pays nothing.
    if (!std::exchange(paid_, true))
        CoinService::instance()->addCoins(earned_);
}
