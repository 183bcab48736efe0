/*
 * Shows a balance beside an icon, at once or by counting from the number now shown. Both ways end
 * in `display`, which records the number and fits the label between icon and button. A new balance
 * stops a running count and continues from where it had got.
 */
#include "clinic/bars/BalanceCounter.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

namespace {

// Fractions of the counter's width. A long number moves clear of the icon, and is drawn smaller if it would
// reach the button.
constexpr float kNumberMiddle = 0.45f;
constexpr float kNumberLeft = 0.32f;
constexpr float kNumberRight = 0.67f;

constexpr double kCountsPerSecond = 20;
constexpr double kLongestCountSeconds = 1.5;

} // namespace

BalanceCounter::BalanceCounter(std::string_view icon, int balance, Callback<Node*> plusTapped)
    : Sprite("map/dbar1.png"), icon_(addSprite(this, icon, fraction(0.18, 0.5))),
      plusButton_(addButton(this, {"new/ui/jia1.png", "new/ui/jia2.png"}, fraction(0.81, 0.51),
                            std::move(plusTapped), {.priority = priority::kBar})),
      label_(addLabel(this, "", {.size = 13, .font = getFont("MicrosoftNewTaiLue-Bold")}, colors::white,
                      fraction(kNumberMiddle, 0.5))) {
    display(balance);
}

void BalanceCounter::setBalance(int balance, bool animated) {
    stopAllActions();
    // Subtracted as doubles, since the difference of two ints can overflow an int.
    const double span = static_cast<double>(balance) - shown_;
    if (!animated || span == 0)
        return display(balance);
    // A change of 10 takes 0.5 s; from 30 upwards every change takes 1.5 s.
    const auto seconds =
        static_cast<float>(std::min(std::abs(span) / kCountsPerSecond, kLongestCountSeconds));
    run(animateWith(seconds, [this, from = shown_, span](Node&, float progress) {
        display(static_cast<int>(from + span * progress));
    }));
}

void BalanceCounter::display(int number) {
    shown_ = number;
    label_->setText(std::to_string(number));
    // On a counter 200 wide the room is 70. A label 100 wide is scaled to 0.7 and centred at 99;
    // one 40 wide keeps its size and stays at 90.
    const float shownWidth = std::min(label_->width(), (kNumberRight - kNumberLeft) * width());
    label_->setScale(shownWidth / label_->width());
    label_->setX(std::max(kNumberMiddle * width(), kNumberLeft * width() + shownWidth / 2));
}
