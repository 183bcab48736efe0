/*
 * Builds the title screen in its constructor, one `init` method for each button or rig, and lets
 * staggered delays bring most of the buttons in one after another. The music switch lives in the
 * shared service, and `applyMusicSwitch` carries it over to the sound and the button's pictures.
 * The shortcut button follows a notice that is observed only between `onEnter` and `onExit`.
 */
#include "clinic/road/VQ_GameStart.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/road/PortalButton.h"
#include "clinic/road/Scenery.h"
#include "clinic/road/StartAnimationScene.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "engine/core/Random.h"
#include "engine/effect/Rig.h"
#include "engine/io/Audio.h"
#include "state/GameSharedService.h"
#include "toolkit/ChargingBoostNode.h"
#include "toolkit/NoticeNames.h"
#include "toolkit/WQUtilities.h"

using namespace engine;

namespace {

constexpr std::string_view kTitleRig = "ccs/kaiji/kaiji.ExportJson";
constexpr int kRigZ = 100;
constexpr int kButtonZ = 1000;
constexpr ButtonOptions kButton{.sound = kMainButtonSound, .z = kButtonZ};

constexpr ButtonPictures kMusicOn{"new/ui/ui_volume_1.png", "new/ui/ui_volume_2.png"};
constexpr ButtonPictures kMusicOff{"new/ui/ui_volume_3.png", "new/ui/ui_volume_4.png"};

// Swells to 1.2 and settles at `scale`, 0.4 s after the wait is over.
Action pop(float wait, float scale = 1) {
    return sequence(delay(wait), scaleTo(0.2f, 1.2f), scaleTo(0.2f, scale));
}

// The node starts at scale 0, so it can't be seen until its action makes it grow.
void popIn(Node* node, Action action) {
    node->setScale(0);
    node->run(std::move(action));
}

} // namespace

VQ_GameStart::VQ_GameStart() {
    adBarLayer()->setVisible(false);
    ZQSpread::flurryLogEventForApp("StartScene");
    addScenery(this, "ui_kjbg.png");

    initMiniGameBtn();
    initTitleSpr();
    initPlayBtn();
    initStartZibbo();
    initShortcut();
    initMoreGamesBtn();
    initMusicBtn();
    initBatteryBtn();
    // Has to come after `initMusicBtn`, because it sets the pictures of `musicItem_`.
    applyMusicSwitch();
}

void VQ_GameStart::initMiniGameBtn() {
    auto* button = addChild(DailyTaskButton::create(), kButtonZ);
    button->setPosition({width() - button->width(), 0.3 * height()});
    button->onTap({this, [] {
                       audio().playEffect(kMainButtonSound);
                       openMiniGames("mini_game_start_home");
                   }});
    button->startAnimation();
}

void VQ_GameStart::initTitleSpr() {
    addAt(this, Rig::create(kTitleRig), kMiddle, kRigZ)->play("Quellibo");
}

void VQ_GameStart::initPlayBtn() {
    const auto toStart = [] { fadeToScene(StartAnimationScene::scene()); };
    auto* button = addButton(this, {"new/ui/ui_start_1.png", "new/ui/ui_start_2.png"}, kMiddle,
                             {this, toStart}, kButton);
    button->setZoomsOnTouch(true);
    // One round takes 1.9 s: 0.5 waiting, 0.4 popping and 1 at rest. Only the first grows from
    // nothing; the later ones start at full size and work as a pulse.
    popIn(button, forever(sequence(pop(0.5f), delay(1))));
}

void VQ_GameStart::initStartZibbo() {
    // The logo's delay of 1.3 s matches the end of the button's own pop: 0.9 s of waiting and two
    // steps of 0.2 s.
    auto* button = addPortalButton(this, {"new/ui/ui_play_1.png", "new/ui/ui_play_2.png"}, fraction(0.5, 0.2),
                                   {.radius = 0.8f, .startDelay = 1.3f}, kButtonZ);
    button->setZoomsOnTouch(true);
    popIn(button, pop(0.9f));
}

void VQ_GameStart::initShortcut() {
    shortcutButton_ = addButton(this, {"ui/ui_jkb_1.png", "ui/ui_jkb_2.png"}, fraction(0.2, 0.3),
                                {this, &VQ_GameStart::showAddToShortcut}, {.z = kButtonZ});
    // This button settles at 0.8 of its size. Visibility is kept apart from scale, so the pop runs
    // on even when `showShortcutBtn` hides the button.
    popIn(shortcutButton_, pop(1.3f, 0.8f));
    showShortcutBtn();
}

/// The rig draws the signpost, and the button lies over its board.
void VQ_GameStart::initMoreGamesBtn() {
    auto* signpost = addAt(this, Rig::create(kTitleRig), kMiddle, kRigZ);
    signpost->play("more_1");
    // The bone's position is relative to the rig, so the signpost's own position is added to place
    // the button in the scene.
    addButton(this, {"new/ui/ui_more.png"}, signpost->position() + signpost->bonePosition("more"),
              {this, WQUtilities::showMoreGames},
              {.sound = kMainButtonSound, .z = kRigZ, .anchor = anchor::bottomLeft});
}

void VQ_GameStart::initMusicBtn() {
    // Built with the "on" pictures whatever the switch says; `applyMusicSwitch` corrects them at
    // the end of the constructor.
    musicItem_ =
        addMenuButton(this, kMusicOn, fraction(0.1, 0.95), {this, &VQ_GameStart::musicItemClick}, kButton);
    popIn(musicItem_, pop(2.2f));
}

void VQ_GameStart::initBatteryBtn() {
    popIn(addAt(this, vx::ChargingBoostNode::create(false), fraction(0.9, 0.95), kButtonZ), pop(2.4f));
}

void VQ_GameStart::showTitleAnimation(Node* title) {
    const std::pair<std::string_view, Place> sparkles[] = {{"ui/ui_sy_1_1.png", fraction(0.155, 0.73)},
                                                           {"ui/ui_sy_1_2.png", fraction(0.857, 0.784)}};
    for (const auto& [picture, place] : sparkles) {
        auto* sparkle = addSprite(title, picture, place);
        sparkle->setVisible(false);
        // The random part is drawn once, when the action is built. Each sparkle therefore keeps a
        // steady rhythm of its own, lit for 0.15 s in each round.
        sparkle->run(forever(sequence(delay(1.5f + 1.2f * rng::fraction31()), show(), delay(0.15f), hide())));
    }
}

void VQ_GameStart::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(false, false, 0);
    ZQAD::showMCAdStickee(true, 2);
    // Paired with `stopObserving` in `onExit`; the button is refreshed by this notice only while
    // the screen is entered.
    notices().observe(kShortcutCheckedNotice, {this, &VQ_GameStart::showShortcutBtn});
}

void VQ_GameStart::onExit() {
    WQIAPScene::onExit();
    notices().stopObserving(this, kShortcutCheckedNotice);
}

void VQ_GameStart::backKeyPressed() {
    showExitConfirmDlgJNI();
}

void VQ_GameStart::musicItemClick() {
    // A reference, so that the flip below changes the service's own value, which
    // `applyMusicSwitch` then reads.
    bool& musicOn = GameSharedService::getGameInstance()->musicOn;
    musicOn = !musicOn;
    applyMusicSwitch();
}

void VQ_GameStart::applyMusicSwitch() {
    const bool musicOn = GameSharedService::getGameInstance()->musicOn;
    if (musicOn)
        audio().playMusic("sound/game.mp3");
    else
        audio().stopMusic();

    const ButtonPictures& look = musicOn ? kMusicOn : kMusicOff;
    musicItem_->setPicture(Look::Normal, look.normal);
    musicItem_->setPicture(Look::Pressed, look.pressed);
}

void VQ_GameStart::showShortcutBtn() {
    // While the offer is open the button stays as it is. Otherwise it shows only if the shortcut
    // hasn't been added yet.
    if (!isOfferingShortcut())
        shortcutButton_->setVisible(!ZQSpread::didAddToScreen());
}

void VQ_GameStart::addToShortcut() {
    // The base class does the adding; this override only hides the button afterwards, without
    // waiting for the notice.
    WQIAPScene::addToShortcut();
    shortcutButton_->setVisible(false);
}

void VQ_GameStart::rateItemClick() {
    audio().playEffect(kMainButtonSound);
    ZQSpread::gotoRateApp();
}

void VQ_GameStart::addToScreenClick() {
    audio().playEffect(kMainButtonSound);
    ZQSpread::addToScreen();
}
