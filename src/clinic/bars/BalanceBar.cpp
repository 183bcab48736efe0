/*
 * Builds the top bar and keeps its two counters in step with the wallet. The balances live in
 * `CoinService`; the bar reads them again shortly after a refresh notice or an exchange and hands
 * them to the counters. Its shop and warning pop-ups go through `open`, which remembers the latest
 * so that it can be closed later. An exchange that the diamonds cannot cover leads to a warning,
 * and from there to the diamond pop-up.
 */
#include "clinic/bars/BalanceBar.h"

#include "bridge/ZQAD.h"
#include "clinic/popups/BuyCoinLayer.h"
#include "clinic/popups/BuyDiamondLayer.h"
#include "clinic/popups/OpenMiniGames.h"
#include "clinic/popups/WarningNotEnoughLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Notices.h"
#include "engine/io/Audio.h"
#include "state/CoinService.h"
#include "toolkit/NoticeNames.h"

using namespace engine;

namespace {

constexpr int kShopZ = 100;

CoinService& wallet() {
    return *CoinService::instance();
}

} // namespace

// `top_` must stay declared before `rightButton_`: members are initialised in the order of
// declaration, and `addCornerButton` reads `top_`.
BalanceBar::BalanceBar(bool keepAdGap, const Layout& layout)
    : top_(height() - (keepAdGap ? ZQAD::getAdHeight() : 0)),
      rightButton_(addCornerButton({"new/ui/ui_next_1.png", "new/ui/ui_next_2.png"}, 1, 0.7f)),
      coins_(make<BalanceCounter>("new/ui/ui_jbd.png", wallet().getRemainCoins(),
                                  Callback<Node*>{this, &BalanceBar::buyCoinsCallback})),
      diamonds_(make<BalanceCounter>("map/ui_zsd.png", wallet().getRemainDiamonds(),
                                     Callback<Node*>{this, &BalanceBar::buyDiamondCallback})) {
    addTip(layout);
    addAt(this, coins_, {layout.coinsAcross * width(), rightButton_->y()});
    addAt(this, diamonds_, {layout.diamondsAcross * width(), rightButton_->y()});
}

ControlButton* BalanceBar::addCornerButton(ButtonPictures pictures, float across, float drop) {
    auto* button = addButton(this, pictures, {}, {}, {.priority = priority::kBar});
    // The offset moves the button half its width inwards: left for `across` 1, right for 0.
    button->setPosition(Point{across * width(), top_} + button->size().at(0.5 - across, -drop));
    return button;
}

void BalanceBar::addTip(const Layout& layout) {
    tip_ = addSprite(rightButton_, "new/ui/ui_sjdjjm_jt.png", fraction(0.5, 0), 10);
    tip_->setY(-layout.tipDrop * tip_->height());
    tip_->setRotation(-90);
    tip_->setVisible(false);
    const Point bob{0, layout.tipBob * tip_->height()};
    // The two moves are opposite, so the arrow does not drift however often the 0.8 s round
    // repeats.
    tip_->run(forever(sequence(moveBy(0.4f, bob), moveBy(0.4f, -bob))));
}

Action BalanceBar::bounceIn(Node* button) {
    // Takes effect at once, not when the action starts. The button stays hidden until the caller
    // runs the returned action.
    button->setVisible(false);
    button->setScale(0);
    return sequence(show(), eased(ease::bounceOut, scaleTo(kBounceSeconds, 1)));
}

void BalanceBar::onEnter() {
    // Notices are not observed while the bar is off the stage, so the balances may have changed
    // since.
    reloadCoins();
    notices().observe(kRefreshCoinsNotice, {this, [this] { reloadCoins(); }});
}

void BalanceBar::onExit() {
    notices().stopObserving(this, kRefreshCoinsNotice);
}

void BalanceBar::reloadCoins(bool animated) {
    // A second call before the timer fires overwrites this, so the latest caller decides whether
    // the counters count.
    animate_ = animated;
    scheduleOnce("reloadCoins", 0.1f, {this, &BalanceBar::reloadCoinsSchedule});
}

void BalanceBar::reloadCoinsSchedule() {
    // The wallet is read only now, so changes made during the delay are included.
    coins_->setBalance(wallet().getRemainCoins(), animate_);
    diamonds_->setBalance(wallet().getRemainDiamonds(), animate_);
    log::info("coin = {:f}", static_cast<float>(wallet().getRemainCoins()));
}

template <class Dialog>
Dialog* BalanceBar::open(Node* parent, int z) {
    auto* dialog = openDialog<Dialog>(parent, z);
    dialog->setCloseSound(kMainButtonSound);
    // A pop-up opened over another takes its place here, and the closing methods then act on the
    // newer one.
    popUp_ = dialog;
    return dialog;
}

void BalanceBar::buyCoinsCallback() {
    auto* exchange = open<BuyCoinLayer>(this, kShopZ);
    // Each callback carries its own button, whose tag later picks the offer.
    for (ControlButton* offer : {exchange->getBuyBtn1(), exchange->getBuyBtn2(), exchange->getBuyBtn3()})
        exchange->closeOn(offer, {this, [this, offer] { buyCoinSucced(offer); }});
}

void BalanceBar::buyCoinSucced(const Node* offerButton) {
    for (const CoinOffer& offer : kCoinOffers) {
        if (offer.tag != offerButton->tag())
            continue;
        // Both balances are written in one step, so they are saved together.
        if (!wallet().useDiamonds(offer.diamonds))
            return showWarning();
        // Reached only once the diamonds have been taken, so a failed payment gives no coins.
        wallet().addCoins(offer.coins);
        reloadCoins();
    }
}

void BalanceBar::buyDiamondCallback() {
    open<BuyDiamondLayer>(this, kShopZ);
}

void BalanceBar::buyPopLayerClose() {
    if (popUp_ && popUp_->isOpen())
        popUp_->close(); // With the button sound.
    else
        audio().playEffect(kMainButtonSound);
}

void BalanceBar::closePopUp() {
    if (popUp_ && popUp_->isOpen()) {
        // Must precede `close`, as `open` gave the pop-up a closing sound.
        popUp_->setCloseSound({});
        popUp_->close();
    }
}

void BalanceBar::showWarning(bool diamonds) {
    auto* warning = open<WarningNotEnoughLayer>(warningParent(), kPopUpZ);
    warning->setTitle(diamonds ? "new/ui/ui_jbuz_9.png" : "new/ui/ui_jbbzz.png");
    // The same flag picks the title and the destination, so the two agree.
    warning->closeOn(warning->getOKButton(),
                     {this, diamonds ? &BalanceBar::buyDiamondCallback : &BalanceBar::buyCoinsCallback});
}

void BalanceBar::playMiniGame() {
    audio().playEffect(kMainButtonSound);
    openMiniGames();
}
