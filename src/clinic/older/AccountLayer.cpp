/*
 * Builds the whole settlement up front, with the parts to be revealed later at scale 0.
 * setPicture() adds the rows and sums up the coins of the used tools, DoneAnimation() shows the
 * rows, the total and the finish button one after another, and AddCoin() hands earned_ to
 * CoinService. setPicture() has to run before the done button is tapped, or there are no rows to
 * reveal.
 */
#include "clinic/older/AccountLayer.h"

#include "clinic/road/NewAccountLayer.h"
#include "engine/action/Actions.h"
#include "state/CoinService.h"
#include "toolkit/WQLanguages.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr std::string_view kFont = "MicrosoftNewTaiLue-Bold";
constexpr ButtonPictures kDonePictures{"new/ui/ui_tcjm_done_1.png", "new/ui/ui_tcjm_done_2.png"};
constexpr Place kButtonPlace = fraction(0.5, 0.15);
constexpr Place kTotalPlace = fraction(0.5, 0.35);
constexpr ToolRowLook kRowLook{.picture = "new/ui/ui_jsjm_dkx.png",
                               .first = {0.59, -0.5},
                               .step = {0.86, -0.8},
                               .toolAcross = 0.25f,
                               .valueAcross = 0.65f,
                               .coinAcross = 0.82f,
                               .font = kFont,
                               .fontSize = 20};
/// Between one thing that the done button reveals and the next.
constexpr float kBeatSeconds = 0.2f;

} // namespace

AccountLayer::AccountLayer() : FramedDialog("new/ui/ui_bjbd.png") {
    addCancelButton({"new/ui/ui_gb_3.png", "new/ui/ui_gb_4.png"});
    addOKButton(kDonePictures, kButtonPlace);
    getOKButton()->onTap({this, &AccountLayer::DoneAnimation});
    // It lies exactly where the done button is, and grows only after that one has shrunk away.
    finishButton_ = addFrameButton(kDonePictures, kButtonPlace);
    finishButton_->onTap({this, &AccountLayer::AddCoin});
    finishButton_->setScale(0);

    totalRow_ = addSprite(frame(), "new/ui/ui_jsjm_dkd.png", kTotalPlace, 100);
    totalRow_->setScale(0);
    addSprite(totalRow_, "new/ui/ui_jsjm_ye.png", fraction(0.35, 0.5), 100);
    addSprite(totalRow_, "new/ui/ui_jbd.png", fraction(0.8, 0.48), 100);
    addSprite(frame(), "new/ui/ui_jsjm_fgx.png", fraction(0.5, 0.27), 100);
}

// `used` needs at least as many flags as there are tools, because they are read by index without a
// check. Call it once: a second call would add more rows and add to earned_ again.
void AccountLayer::setPicture(std::span<const PaidTool> tools, const std::vector<bool>& used) {
    for (int i = 0; i < std::ssize(tools); ++i) {
        const auto [picture, coins] = tools[i];
        const ToolRow& row = rows_.emplace_back(addToolRow(frame(), i, picture, coins, kRowLook));
        row.value->setScale(0);
        row.coin->setScale(0);
        if (used[i]) {
            addSprite(row.box, "new/ui/ui_xzk_qd.png", kMiddle);
            // Tools of 5, 8 and 10 coins with the flags true, false, true earn 15.
            earned_ += coins;
        }
    }
    // The text is fixed here. A later setAllGetCoins() changes what is paid, but not this label.
    addLabel(totalRow_, std::to_string(earned_), {.size = 20, .font = getFont(kFont)}, {255, 2, 5},
             fraction(0.7, 0.5), 1);

    if (std::ranges::count(used, false) > 0)
        setPictureSkip();
    else
        setPictureDone();
}

// Only the pictures change: the button still runs DoneAnimation(), and the tools that were used
// still pay.
void AccountLayer::setPictureSkip() {
    tip_ = addSprite(frame(), "new/ui/ui_tcwz_1.png", kTotalPlace);
    getOKButton()->setPicture(Look::Normal, "new/ui/ui_tcjm_skip_1.png");
    getOKButton()->setPicture(Look::Pressed, "new/ui/ui_tcjm_skip_2.png");
}

void AccountLayer::setPictureDone() {
    tip_ = addSprite(frame(), "new/ui/ui_tcwz_2.png", kTotalPlace);
}

void AccountLayer::DoneAnimation() {
    // A second tap would start all the animations again.
    getOKButton()->setTouchEnabled(false);
    getOKButton()->run(scaleTo(kBeatSeconds, 0));

    // With three rows the waits are 0.2, 0.4 and 0.6 seconds, then 0.8 for the tip, 1.0 for the
    // total and 1.2 for the finish button. The tip goes first because the total takes its place.
    float wait = kBeatSeconds;
    for (const ToolRow& row : rows_) {
        row.value->run(NewAccountLayer::popIn(wait));
        row.coin->run(NewAccountLayer::popIn(wait));
        wait += kBeatSeconds;
    }
    const std::pair<Node*, float> scales[] = {{tip_, 0}, {totalRow_, 1}, {finishButton_, 1}};
    for (const auto& [node, scale] : scales) {
        // There is no tip until setPicture() has run; its beat passes all the same.
        if (node)
            node->run(sequence(delay(wait), scaleTo(kBeatSeconds, scale)));
        wait += kBeatSeconds;
    }
}

void AccountLayer::AddCoin() {
    // exchange() sets the flag and returns the old value, which is false on the first tap only.
    if (!std::exchange(paid_, true))
        CoinService::instance()->addCoins(earned_);
}
