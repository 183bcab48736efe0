/*
 * Shows the coin balance over a table of offers and keeps the number in step with CoinService.
 * After a reward countUp() runs from the number on the screen to the balance, while onEnter()
 * jumps straight to it; both go through showCoins(), which sets the label and shownCoins_
 * together. Taps on the offers meet in buyCoinsCallback(), which tells them apart by the button's
 * tag. The banner is hidden again on entering and whenever a layer over the scene has closed.
 */
#include "clinic/older/BuyCoinsScene.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "clinic/older/CloseButton.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/popups/WarningPopLayer.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "state/CoinService.h"

using namespace engine;

namespace {

struct Offer {
    std::string_view icon, title, subtitle;
    int buttonTag;
};

constexpr int kVideoTag = 1001;
/// The rows under the header.
constexpr Offer kOffers[] = {{"new/ui/ui_add2.png", "Bonus: 2", "WATCH VIDEOS", kVideoTag},
                             {"new/ui/ui_minigame.png", "Earn more coins.", "Play Games", 1002}};

constexpr int kCountUpTag = 21000;
constexpr float kCoinsPerSecond = 20;

TextStyle styleOf(float size) {
    return {.size = size, .font = "MicrosoftNewTaiLue-Bold"};
}

Label* addLine(Node* card, std::string_view text, float size, Color color, float up) {
    auto* line = addLabel(card, std::string(text), styleOf(size), color, {60, up * card->height()});
    // Anchored at its left end, a line starts 60 from the card's edge however long its text is.
    line->setAnchor(anchor::left);
    return line;
}

void addOffer(Node* row, const Offer& offer, Callback<Node*> tapped) {
    auto* card = addSprite(row, "new/ui/hall_buybg.png", kMiddle);
    addSprite(card, offer.icon, {4, card->height() / 2}, 1, anchor::left);
    addLine(card, offer.subtitle, 13, {25, 25, 25}, 0.65f);
    // The coin follows the title's right end: a title 80 wide, starting at 60, puts it at 60 + 80
    // + 2 = 142.
    const Label* title = addLine(card, offer.title, 14, {95, 95, 95}, 0.25f);
    addSprite(card, "new/ui/ui_jbd.png", title->position() + Point{title->width() + 2, 0}, 0, {0, 0.47})
        ->setScale(0.8f);
    addButton(card, {"new/ui/hall_an_1.png"}, fraction(0.82, 0.45), std::move(tapped),
              {.sound = kMainButtonSound, .tag = offer.buttonTag, .zooms = true});
}

void hideBanner() {
    ZQAD::showAD(false, true, 0);
}

} // namespace

BuyCoinsScene::BuyCoinsScene() {
    adBarLayer()->setVisible(false);
    auto* background = addSprite(this, "new/ui/ui_tcbg.jpg", kMiddle);
    background->setScale(fillScale(background->size(), size()));
    addCoinBar();
    addCloseButton(this, "new/ui/ui_smjm_gb.png", {this, &BuyCoinsScene::closeButton});
    // The table leaves room for the coin bar, measured by the label's height, so addCoinBar() has
    // to run first.
    table_ = addChild(TableView::create(this, {width(), height() - 2.4f * coinLabel_->height()}), 1);
    hideBanner();
}

void BuyCoinsScene::addCoinBar() {
    auto* bar = addSprite(this, "new/ui/ui_jbt_bg.png", {}, 50);
    // The place depends on the bar's own size, so it can be set only once the picture is loaded. A
    // bar of 200 by 40 goes 120 in from the left edge and 36 down from the top.
    bar->setPosition(size().at(0, 1) + bar->size().at(0.6, -0.9));
    coinLabel_ = addLabel(bar, "", styleOf(18), colors::white, kMiddle);
    addSprite(bar, "new/ui/ui_jbd.png", fraction(0.2, 0.5))->setScale(1.4f);
    showCoins(CoinService::instance()->getRemainCoins());
}

int BuyCoinsScene::numberOfRows(TableView*) {
    // Three rows: the header at index 0, then the two offers, so that row 1 shows kOffers[0].
    return 1 + std::size(kOffers);
}

Node* BuyCoinsScene::rowAtIndex(TableView* table, int index, Node* previous) {
    // A row holds nothing that changes with the balance, so an earlier one is handed back as it
    // is. This relies on the table passing a row that was made for the same index.
    if (previous)
        return previous;
    auto* row = Node::create();
    row->setSize(sizeOfRow(table));
    if (index == 0)
        addSprite(row, "new/ui/hall_shop.png", kMiddle);
    else
        addOffer(row, kOffers[index - 1], {this, &BuyCoinsScene::buyCoinsCallback});
    return row;
}

void BuyCoinsScene::onEnter() {
    WQIAPScene::onEnter();
    ZQSpread::startGAIScreenForApp("BuyCoinsScene");
    hideBanner();
    ZQAD::showMCAdStickee(false, 0);
    // A count that the mini games interrupted would end on an old balance.
    stopAction(kCountUpTag);
    showCoins(CoinService::instance()->getRemainCoins());
}

void BuyCoinsScene::showCoins(int coins) {
    // This follows every step of a count, so a count that is cut short leaves the number that is
    // really on the screen.
    shownCoins_ = coins;
    coinLabel_->setText(std::to_string(coins));
}

// From 100 to 130 it takes 30 / 20 = 1.5 seconds. If the balance is lower than the number shown,
// the gain is negative and it counts down; abs() keeps the duration positive.
void BuyCoinsScene::countUp() {
    const int from = shownCoins_;
    const int gain = CoinService::instance()->getRemainCoins() - from;
    // `from` is a copy, because showCoins() changes shownCoins_ at each step and the sum would
    // otherwise run away.
    const Callback<float> show{this,
                               [this, from](float counted) { showCoins(from + static_cast<int>(counted)); }};
    // Two counts at once would both write to the label. The new one goes on from where the old one
    // stopped.
    stopAction(kCountUpTag);
    run(tween(std::abs(gain) / kCoinsPerSecond, 0, gain, show), kCountUpTag);
}

void BuyCoinsScene::videoDismissNext(int type) {
    // Other types do not reach the base class either, and start no count.
    if (type != 1)
        return;
    WQIAPScene::videoDismissNext(type);
    countUp();
}

void BuyCoinsScene::popLayerClose() {
    WQIAPScene::popLayerClose();
    hideBanner();
}

void BuyCoinsScene::showFbFinishedPopLayer() {
    countUp();
    table_->reloadData();
}

void BuyCoinsScene::buyCoinsCallback(Node* button) {
    // Every tag but the video's leads to the mini games, so a further kind of offer needs a case
    // of its own here.
    if (button->tag() != kVideoTag)
        openMiniGames();
    else if (ZQSpread::isCBVideoReady())
        ZQSpread::showCBVideo();
    else
        showNoVideoWarning();
}

void BuyCoinsScene::showNoVideoWarning() {
    auto* warning = WarningPopLayer::openNoVideo(parent());
    // Whichever button closes the warning, the banner and the ad bar have to be hidden again.
    for (ControlButton* button : {warning->getCancleButton(), warning->getOKButton()})
        button->onTap({this, &BuyCoinsScene::buyPopLayerClose});
}

/// The warning has closed itself by now.
void BuyCoinsScene::buyPopLayerClose() {
    audio().playEffect(kMainButtonSound);
    adBarLayer()->setVisible(false);
    hideBanner();
}

void BuyCoinsScene::closeButton() {
    // The back key comes here too, so both ways out share the wait of 0.6 seconds before the pop.
    scheduleOnce("closeButtonCallback", 0.6f, {this, [] { director().popScene(); }});
}
