/*
 * Answers the host's callbacks for the current scene. A callback credits any coins at once, stores
 * or captures its values, and schedules a second step. That step posts the notice that refreshes
 * the counters, or hands the values to a virtual function that scenes override. Pop-ups are held
 * by weak pointers, which also tell whether one is open.
 */
#include "toolkit/WQIAPScene.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/core/Notices.h"
#include "engine/scene/PictureCache.h"
#include "state/CoinService.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/VXWarningPopLayer.h"
#include "toolkit/WQUtilities.h"

using namespace engine;

namespace {

/// Between a callback of the host and the scene's answer on the screen.
constexpr float kNextStepSeconds = 0.1f;

// Any other type pays nothing, even one that `wasWatched` accepts: type 3 still opens the reward
// panel, but without content.
int coinsForVideo(int videoType) {
    return videoType == 1 ? 50 : videoType == 2 ? 10 : 0;
}

class ShortcutPrompt : public FramedDialog {
public:
    // At this priority the buttons are asked before those of an ordinary pop-up, at -128.
    ShortcutPrompt() : FramedDialog("ui/ui_tkt.png") {
        const ButtonOptions options{.priority = priority::kPrompt, .zooms = true};
        addCancelButton({"ui/ui_gb.png"}, fraction(0.934, 0.95), options);
        addOKButton({"ui/ui_btn_1.png", "ui/ui_btn_2.png"}, fraction(0.5, 0.25), options);
    }
};

// The pointer is emptied before `close` runs, so a second call finds nothing to close.
void closeAndForget(Weak<FramedDialog>& dialog) {
    if (FramedDialog* open = std::exchange(dialog, nullptr))
        open->close();
}

} // namespace

WQIAPScene::WQIAPScene() : adBarLayer_(VxAdBarLayer::create()), adHeight_(ZQAD::getAdHeight()) {
    pictures().removeUnused();
    gCurIAP = this;
}

WQIAPScene::~WQIAPScene() = default;

void WQIAPScene::onEnter() {
    // Set again because another scene may have been made since this one, and would hold the
    // pointer.
    gCurIAP = this;
    notices().observe(kOfferShortcutNotice, {this, &WQIAPScene::willShowAddToShortcut});
    if (VXGetWQIAPSceneUsingAdBarLayer() && adBarLayer_->getForceVisible())
        scheduleOnce("addAdBarLayer", 0, {this, &WQIAPScene::addAdBarLayer});
}

void WQIAPScene::onExit() {
    notices().stopObserving(this, kOfferShortcutNotice);
    // Otherwise leaving within the half second's wait could still open the prompt.
    unschedule("showAddToShortcut");
}

void WQIAPScene::addAdBarLayer() {
    // A scene that enters the stage again already has its strip in place.
    if (adBarLayer_->parent())
        return;
    popUpParent()->addChild(adBarLayer_, 5);
    // Asked again, since the wish may have changed after `onEnter` scheduled this. `setVisible`
    // also builds the strip.
    if (adBarLayer_->getForceVisible())
        adBarLayer_->setVisible(true);
}

void WQIAPScene::showMoregamesLayer() {
    ZQSpread::flurryLogEventForApp("click_cb_more_game");
    WQUtilities::showMoreGames();
}

// Rewarded videos.

void WQIAPScene::videoDismiss(int type) {
    // Carries the type over the delay to `videoDismissTypeNext`. It is stored even for a video
    // that was not watched.
    videoType_ = type;
    if (!wasWatched(type))
        return;
    // Paid here and not in the delayed step, so an override of `videoDismissNext` changes what is
    // shown and not these coins.
    if (const int coins = coinsForVideo(type))
        CoinService::instance()->addCoins(coins);
    scheduleOnce("videoDismissTypeNext", kNextStepSeconds, {this, &WQIAPScene::videoDismissTypeNext});
    scheduleOnce("closeDailyBonus", kNextStepSeconds, {this, &WQIAPScene::closeDailyBonus});
}

void WQIAPScene::videoDismissTypeNext() {
    notices().post(kRefreshCoinsNotice);
    videoDismissNext(videoType_);
}

void WQIAPScene::closeDailyBonus() {
    notices().post(kDailyBonusFinishedNotice);
}

void WQIAPScene::videoDismissNext(int type) {
    if (!wasWatched(type))
        return;
    auto* reward = vx::VXWarningPopLayer::create();
    if (const int coins = coinsForVideo(type)) {
        auto* content = Sprite::create("extensions/adModule/dropPublic/ui_tkwz_3.png");
        addAt(content, creatPicNum(coins), {70, 15});
        addSprite(content, "extensions/adModule/dropCoin/ui_jbd.png", {140, 12.5});
        reward->setContentNode(content);
    }
    // A second reward may open over the first, so each names itself before it is closed.
    for (ControlButton* button : {reward->getCancleButton(), reward->getOKButton()})
        button->onTap({this, [this, reward] {
                           rewardLayer_ = reward;
                           popLayerClose();
                       }});
    openPopUp(popUpParent(), reward);
    rewardLayer_ = reward;
}

void WQIAPScene::popLayerClose() {
    closeAndForget(rewardLayer_);
}

Node* WQIAPScene::creatPicNum(int number) {
    auto* digits = VXImageLabelSprite::node();
    // Digits and anchor come before the text, because they only take effect when a text is laid
    // out.
    digits->mapDigits("extensions/adModule/dropPublic/ui_level_{}.png");
    digits->setAnchorPoint(anchor::left);
    digits->setTextWithSpace(number > 0 ? std::to_string(number) : "", 0, Align::Center);
    return digits;
}

// The offer wall and the web game.

void WQIAPScene::receivedRewardFromBee7(int amount) {
    CoinService::instance()->addCoins(amount);
    // The amount travels in the callback for overrides; the base version ignores it.
    scheduleOnce("receivedRewardFromBee7Next", kNextStepSeconds,
                 {this, [this, amount] { receivedRewardFromBee7Next(amount); }});
}

void WQIAPScene::receivedRewardFromBee7Next(int) {
    notices().post(kRefreshCoinsNotice);
}

void WQIAPScene::didCloseRewardFromBee7(int value) {
    bee7CloseValue_ = value;
    scheduleOnce("didCloseRewardFromBee7TypeNext", kNextStepSeconds,
                 {this, &WQIAPScene::didCloseRewardFromBee7TypeNext});
}

void WQIAPScene::receivedRewardFromWebGameSuccessorFail(bool success, int amount) {
    // Both values wait in members, because the scheduled function takes no arguments.
    webGameAmount_ = amount;
    webGameSuccess_ = success;
    CoinService::instance()->addCoins(amount);
    scheduleOnce("didCloseRewardFromWebGameTypeNext", kNextStepSeconds,
                 {this, &WQIAPScene::didCloseRewardFromWebGameTypeNext});
}

void WQIAPScene::didCloseRewardFromWebGameTypeNext() {
    notices().post(kRefreshCoinsNotice);
    receivedRewardFromWebGameNext(webGameSuccess_, webGameAmount_);
}

// The home-screen shortcut.

void WQIAPScene::willShowAddToShortcut() {
    if (!shortcutLayer_)
        scheduleOnce("showAddToShortcut", 0.5f, {this, &WQIAPScene::showAddToShortcut});
}

void WQIAPScene::showAddToShortcut() {
    // Checked again because a prompt may have opened during the wait.
    if (shortcutLayer_)
        return;
    shortcutLayer_ = make<ShortcutPrompt>();
    shortcutLayer_->getCancleButton()->onTap({this, &WQIAPScene::closeAddToShortcut});
    shortcutLayer_->getOKButton()->onTap({this, &WQIAPScene::addToShortcut});
    openPopUp(popUpParent(), shortcutLayer_);
}

void WQIAPScene::addToShortcut() {
    ZQSpread::addToScreen();
    closeAddToShortcut();
}

bool WQIAPScene::isOfferingShortcut() const {
    // False as soon as closing begins, since `closeAndForget` empties the pointer first.
    return shortcutLayer_ != nullptr;
}

void WQIAPScene::closeAddToShortcut() {
    closeAndForget(shortcutLayer_);
}
