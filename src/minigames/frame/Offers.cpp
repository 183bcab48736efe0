/*
 * Builds two pop-ups that lead to the mini games' main page. The first puts its prize into the
 * service, which switches the games to target mode before the page opens. The second compares the
 * player's money with a price and offers either to go and play or to pay.
 */
#include "minigames/frame/Offers.h"

#include "engine/action/Actions.h"
#include "minigames/frame/MiniGameData.h"
#include "minigames/frame/MiniGameMainPage.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;
using namespace MiniGame;

namespace {

// Sets the button into the panel's top right corner. It has to exist before it can be placed,
// because its own size is needed: on a 400 by 300 panel, a 40 by 40 button is centred at (380,
// 280).
void addCloseButton(Node* panel, Callback<Node*> tapped) {
    auto* button = addUiButton(panel, "x1.png", "x2.png", {}, std::move(tapped));
    button->setPosition(panel->size().at(1, 1) - button->size().center());
}

Saved<int> money() {
    return MiniGameData::getInstance()->money();
}

} // namespace

Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* prize) {
    // The service keeps the prize in a Ref, and it stays there after the pop-up closes.
    MiniGameService::getInstance()->propInfo = prize;
    return Scene::create(make<MiniGameCommomPopLayer>());
}

MiniGameCommomPopLayer::MiniGameCommomPopLayer() {
    auto* curtain = addCurtain(this);
    curtain->run(fadeTo(0.3f, kCurtainOpacity));
    auto* panel = addPanel(curtain, "mb1.png");
    addUiButton(panel, "win1.png", "win2.png", fraction(0.5, 0.35),
                {this, &MiniGameCommomPopLayer::UseThisProp});
    addCloseButton(panel, {this, &MiniGameCommomPopLayer::ClosePopLayer});
}

void MiniGameCommomPopLayer::UseThisProp() {
    // The pop-up leaves its scene before the main page covers it, so coming back does not show it
    // again.
    ClosePopLayer();
    director().pushScene(MiniGameMainPage::scene());
}

Node* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    auto* holder = Node::create();
    holder->addChild(make<MiniGamePurchasePopLayer>(price, delegate), 1);
    return holder;
}

MiniGamePurchasePopLayer::MiniGamePurchasePopLayer(int price, MiniGamePurchaseFinishedDelegate* delegate)
    : price_(price), delegate_(delegate) {
    // Starts fully black and clears to the usual dimness, unlike the other pop-up, whose curtain
    // darkens from clear.
    auto* curtain = addCurtain(this, 255);
    curtain->run(fadeTo(0.5f, kCurtainOpacity));
    auto* panel = addPanel(curtain, "mb.png");
    addUiSprite(panel, "ZI2.png", fraction(0.5, 0.84));
    addNumber(addUiSprite(panel, "tiao1.png", fraction(0.5, 0.76)), "hs_", money().get(), fraction(0.55, 0.2))
        ->setAnchor(anchor::center);
    addNumber(addUiSprite(panel, "ZI1.png", fraction(0.5, 0.58)), "time_", price, fraction(0.65, 0.54))
        ->setAnchor(anchor::center);

    addCloseButton(panel, {this, &MiniGamePurchasePopLayer::close});
    addUiButton(panel, "play1.png", "play2.png", fraction(0.5, 0.4),
                {this, &MiniGamePurchasePopLayer::playCallback});
    auto* unlock = addUiButton(panel, "unlock1.png", "unlock2.png", fraction(0.5, 0.2),
                               {this, &MiniGamePurchasePopLayer::unlockCallback});
    unlock->setPicture(Look::Disabled, MiniGameUtil::getUICommonPath("unlock3.png"));
    // The only check of the price: unlockCallback subtracts without asking again. Money equal to
    // the price is enough and leaves 0.
    unlock->setEnabled(money().get() >= price);
}

void MiniGamePurchasePopLayer::close() {
    playButtonSound();
    // Removes the holder made by `scene`, and the pop-up with it. Added straight to another node,
    // the pop-up would take that node away.
    parent()->removeFromParent();
}

void MiniGamePurchasePopLayer::playCallback() {
    director().pushScene(MiniGameMainPage::scene());
    close();
}

void MiniGamePurchasePopLayer::unlockCallback() {
    close();
    money().set(money().get() - price_);
    if (delegate_)
        delegate_->purchaseFinished(nullptr);
}
