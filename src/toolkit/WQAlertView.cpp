#include "toolkit/WQAlertView.h"

#include "toolkit/Build.h"

#include <utility>

using namespace engine;

WQAlertView::WQAlertView(std::string_view picture) : PopInPanel(picture) {
    addMenuButton(this, {"ui_gb.png", "ui_gb1.png"}, fraction(1, 1), answering(Answer::Close),
                  {.anchor = anchor::topRight});

    auto* unlock = createAction("Unlock Now", "ui_sth_unlock.png", Answer::UnlockNow);
    auto* menu = Menu::create({unlock, createAction("Free Coins", "ui_sth_coin.png", Answer::FreeCoins)});
    menu->alignHorizontally(-30);
    addAt(this, menu, {width() * 3 / 7, unlock->height() / 2 + 15});
}

Callback<Node*> WQAlertView::answering(Answer answer) {
    return {this, [this, answer] {
                shrinkAway();
                onAnswer(this, answer);
            }};
}

MenuItem* WQAlertView::createAction(std::string caption, std::string_view symbol, Answer answer) {
    // The picture leaves 18 points clear on either side, which the overlap of the two takes up, so a caption
    // centred in the item's width stays on its own button. The symbol sits on the top left corner as a badge.
    constexpr float kClear = 18, kBadgeInset = 6, kBadgeScale = 0.85f;
    auto* item = MenuItem::create("ui_sth_btn.png", "ui_sth_btn1.png", answering(answer));
    addSprite(item, symbol, Point{kClear + kBadgeInset, item->height() - kBadgeInset})->setScale(kBadgeScale);
    addLabel(item, std::move(caption), {.size = 14, .font = "Georgia-Bold", .box = {item->width(), 18}},
             {230, 230, 230}, kMiddle);
    return item;
}

void WQAlertView::onEnter() {
    PopInPanel::onEnter();
    hasMessage_ = false;
}

void WQAlertView::setTextMessage(std::string text) {
    if (std::exchange(hasMessage_, true))
        return;
    addLabel(this, std::move(text),
             {.size = 18, .font = "MarkerFelt-Thin", .box = {240, 60}, .align = Align::Left}, {80, 80, 80},
             size().center() + Point{0, 10});
}
