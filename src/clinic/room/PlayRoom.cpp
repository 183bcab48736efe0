/*
 * Carries what the play rooms share: the title bar, the checklist book, the ads, the unlock offer
 * and the way to the display scene. `endPlay` stores which tools were used and moves the pet into
 * the next scene. Dismissed videos go to the unlock flow while it waits for one, and otherwise to
 * `WQIAPScene`.
 */
#include "clinic/room/PlayRoom.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "clinic/bars/DropDiamondNode.h"
#include "clinic/bars/TitleBar.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/road/NewDisplayScene.h"
#include "engine/scene/RenderTexture.h"
#include "state/GameService.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

#include <utility>

using namespace engine;

// The lambda reads `titleBar_` when it is called, so `addTitleBar` has to run before an offer can
// be taken.
PlayRoom::PlayRoom(const Setting& setting)
    : setting_(setting), unlockFlow_(*this, {this, [this] { titleBar_->reloadCoins(); }}) {}

Scene* PlayRoom::sceneOf(PlayRoom* room) {
    auto* scene = Scene::create(WQBgLayer::layerWithFile(room->setting_.background));
    scene->addChild(room);
    return scene;
}

TitleBar* PlayRoom::addTitleBar(int z, Callback<> next, Callback<> skip) {
    titleBar_ = addChild(TitleBar::create(true), z);
    titleBar_->getMoreGamesButton()->onTap({this, &PlayRoom::showMoregamesLayer});
    titleBar_->getRightButton()->onTap({this, next});
    titleBar_->getSkipButton()->onTap({this, skip});
    return titleBar_;
}

void PlayRoom::addDropBadge(Node* parent, Point position, int z) {
    addAt(parent, vx::DropDiamondNode::create(), position, z);
}

ChecklistBook* PlayRoom::addBook(const std::vector<ChecklistBook::Entry>& entries,
                                 ChecklistBook::Setting setting) {
    book_ = addChild(make<ChecklistBook>(entries, setting, Callback<>{this, &PlayRoom::bookItemClickCallback},
                                         Callback<>{this, &PlayRoom::showDisplayScene}));
    return book_;
}

void PlayRoom::endPlay(Node* pet, const std::vector<bool>& used) {
    // A second call, say from a tap during the fade, would otherwise take the pet away again and
    // start another transition.
    if (std::exchange(ended_, true))
        return;
    auto* service = GameService::instance();
    // The position in `used` is the tool's number, so the flags must come in the room's tool
    // order.
    for (std::size_t tool = 0; tool < used.size(); ++tool)
        service->setOneUsedToolThroteVt(static_cast<int>(tool), used[tool]);
    service->addPlayGameNick();

    fadeToScene(NewDisplayScene::scene(takeForDisplay(pet, setting_.displayBackground)), 0.7f);
}

Node* PlayRoom::takeForDisplay(Node* pet, std::string_view background) {
    // The pet is painted before it moves to the backdrop, so the room still shows its likeness
    // during the 0.7 second fade. The pet needs a parent when this is called.
    auto* likeness =
        addAt(pet->parent(), RenderTexture::create(windowSize()), windowSize().center(), pet->z());
    likeness->paint({pet});

    auto* backdrop = WQBgLayer::layerWithFile(background);
    backdrop->addChild(pet, 1);
    return backdrop;
}

void PlayRoom::onEnter() {
    WQIAPScene::onEnter();
    ZQSpread::startGAIScreenForApp(setting_.screenName);
    showAds(takeBannerKind());
}

void PlayRoom::showAds(int bannerKind) const {
    ZQAD::showAD(true, true, bannerKind);
    ZQAD::showMCAdStickee(setting_.stickyAd, setting_.stickyAd ? 2 : 0);
}

void PlayRoom::playMiniGame() {
    openMiniGames();
}

void PlayRoom::loadCB() {
    ZQSpread::loadChartBoost();
}

void PlayRoom::videoDismiss(int type) {
    if (!unlockFlow_.isWaitingForVideo())
        return WQIAPScene::videoDismiss(type);
    videoType_ = type;
    scheduleOnce("videoDismissTypeNext", 0.1f, {this, &PlayRoom::videoDismissTypeNext});
}

void PlayRoom::videoDismissNext(int type) {
    // Checked again at this step, so a flow that has stopped waiting in between is not told of the
    // video.
    if (unlockFlow_.isWaitingForVideo())
        unlockFlow_.videoEnded(type);
    else
        WQIAPScene::videoDismissNext(type);
}
