/*
 * Builds a board of three rows of three holes and runs the round on it. One timer raises a wave
 * every 1.2 seconds, another counts the seconds of play, and that count picks both the wave and
 * how long its items stay up. Taps come back from the items through `collect`, and `play` ends the
 * round when the time is used up.
 */
#include "minigames/whack/MiniGameWhackBooLayer.h"

#include "engine/core/Random.h"

using namespace engine;
using whack::Kind;

namespace {

constexpr Size kHolePitch{100, 92.5};

} // namespace

MiniGameWhackBooLayer::MiniGameWhackBooLayer()
    : MiniGameLayer({.id = gameId::kWhack,
                     .seconds = 30,
                     .background = MiniGameUtil::getUICommonPath("gamebg.jpg"),
                     .z = 4}) {
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    for (const int row : {1, 0, -1})
        for (const int column : {-1, 0, 1})
            addHole(kMiniGameSizeDevice.at(0.5, 0.4) + kHolePitch.at(column, row));
    schedule("wave", 1.2f, {this, &MiniGameWhackBooLayer::createWhack});
    // The bool adds 1 or 0, so the count stands still while the game is not playing. Seconds won
    // or lost by a tap do not change it.
    schedule("second", 1, {this, [this] { secondsPlayed_ += isPlaying(); }});
}

void MiniGameWhackBooLayer::addHole(Point place) {
    auto* hole = addSprite(this, MiniGameUtil::getWhackBooPath("dong2.png"), place);
    items_.push_back(make<MiniGameWhackItem>(hole->size().at(0.5, 0.25),
                                             Callback<int, int>{this, &MiniGameWhackBooLayer::collect}));
    hole->addChild(Menu::create(items_.back()), 1);
    addSprite(hole, MiniGameUtil::getWhackBooPath("dong1.png"), kMiddle, 2);
}

void MiniGameWhackBooLayer::createWhack() {
    if (!isPlaying())
        return;
    const whack::Wave wave = waves_.next(secondsPlayed_);
    for (const Kind kind : {Kind::SmallCoin, Kind::DoubleCoin, Kind::ArmouredCoin, Kind::Clock, Kind::Bomb})
        for (int i = 0; i < wave[kind]; ++i)
            raise(kind);
}

void MiniGameWhackBooLayer::raise(Kind kind) {
    // An item that goes out is visible at once, so the next one of the same wave finds its hole
    // taken. On a full board the rest of the wave is dropped, although `waves_` has counted it as
    // given.
    auto free = items_;
    std::erase_if(free, std::mem_fn(&MiniGameWhackItem::isBusy));
    if (!free.empty())
        free[rng::next31() % free.size()]->goOut(kind, secondsPlayed_);
}

void MiniGameWhackBooLayer::collect(int points, int seconds) {
    score_ += points;
    addSeconds(seconds);
}

void MiniGameWhackBooLayer::play() {
    if (countFrame() || secondsLeft() <= 0)
        gameOver();
}
