/*
 * Takes one item through its cycle. `goOut` dresses and shows it, then an action sequence lifts
 * it, leaves it up, lowers it and ends in `reset`. A tap while it is up stops that sequence, pays
 * the prize through the callback and plays another ending. Visibility is what marks the hole as
 * busy, so both endings have to reach `reset`.
 */
#include "minigames/whack/MiniGameWhackItem.h"

#include "engine/action/Actions.h"
#include "engine/scene/PictureCache.h"
#include "minigames/frame/GameEffects.h"
#include "minigames/frame/MiniGameUi.h"

#include <fmt/core.h>

using namespace engine;
using MiniGame::playWhackSound;
using whack::Kind;

namespace {

constexpr auto path = MiniGameUtil::getWhackBooPath;
constexpr Point kRise{0, 70};

struct Prize {
    std::string_view picture;
    std::string_view sound;
    int points;
    int seconds = 0;
};
// Indexed by the value of `Kind`, so the rows must keep the order of its enumerators.
constexpr Prize kPrizes[] = {
    {"coins1.png", "normal", 40}, {"coinsx2.png", "coin", 200}, {"coins2.png", "normal", 100},
    {"time.png", "time", 5, 5},   {"bomb.png", "boom", -5, -5},
};

const Prize& prizeOf(Kind kind) {
    return kPrizes[static_cast<int>(kind)];
}

} // namespace

MiniGameWhackItem::MiniGameWhackItem(Point home, Callback<int, int> hit)
    : MenuItem(path("coins2.png"), {}, {}), home_(home), hit_(std::move(hit)) {
    onTap({this, &MiniGameWhackItem::tapped});
    reset();
}

void MiniGameWhackItem::goOut(Kind kind, int secondsPlayed) {
    kind_ = kind;
    armoured_ = kind == Kind::ArmouredCoin;
    setPicture(Look::Normal, path(prizeOf(kind).picture));
    setVisible(true);
    // Coins stay 2 seconds up to and including second 20. Clocks and bombs, which carry seconds,
    // stay 1.5 from the start, and so does everything later.
    const float stay = secondsPlayed <= 20 && prizeOf(kind).seconds == 0 ? 2 : 1.5f;
    // `up_` holds only between the rise and the descent, so taps on a moving item do nothing.
    run(sequence(together(scaleTo(0.3f, 1), moveBy(0.3f, kRise)), call(this, [this] { up_ = true; }),
                 delay(stay), call(this, [this] { up_ = false; }),
                 together(scaleTo(0.3f, 0), moveBy(0.3f, -kRise)), call(this, &MiniGameWhackItem::reset)));
}

void MiniGameWhackItem::tapped() {
    if (!up_)
        return;
    // The first tap on an armoured coin only strips it, and the running sequence is not prolonged.
    // `kind_` stays as it was, so a second tap pays the armoured coin's 100 points and not the 40
    // of the picture now shown.
    if (std::exchange(armoured_, false)) {
        setPicture(Look::Normal, path("coins1.png"));
        return playWhackSound("baohu");
    }
    // Cleared first, so that a further tap cannot pay twice. Stopping the actions also drops the
    // step that would have cleared it.
    up_ = false;
    stopAllActions();
    playWhackSound(prizeOf(kind_).sound);
    if (kind_ == Kind::Bomb) {
        setPicture(Look::Normal, path("boom.png"));
        setScale(0);
    }
    run(sequence(scaleTo(0.1f, kind_ == Kind::Bomb ? 1.1f : 1.4f), scaleTo(0.1f, 1), fadeOut(0.1f)));
    displayScore();
    hit_(prizeOf(kind_).points, prizeOf(kind_).seconds);
}

/// What was won floats up. That outlasts the item's own fading, so its end frees the hole.
void MiniGameWhackItem::displayScore() {
    const Prize& prize = prizeOf(kind_);
    auto* note = addChild(Node::create());
    // A prize with seconds shows only those. The 5 points that a clock also pays are not
    // displayed.
    if (prize.seconds == 0) {
        addAt(note, MiniGameImageLabelSprite::createNumber(path("h_{}.png"), prize.points, Align::Center),
              size().at(0.5, 0.8));
    } else {
        auto* clock = MiniGame::addUiSprite(note, "clock.png", size().at(0.5, 0.8));
        clock->setX(clock->x() - clock->width() / 2);
        clock->setScale(0.8f);
        auto* label = addAt(note, MiniGameImageLabelSprite::node(),
                            size().at(0.45, 0.8) - pictures().sizeOf(path("jia.png")).at(0, 0.5));
        label->mapDigits(path("{}.png"));
        label->mapTextWithImageName('+', path("jia.png"));
        label->mapTextWithImageName('-', path("jian.png"));
        label->mapTextWithImageName('s', path("s.png"));
        // The forced sign makes 5 into "+5s" and -5 into "-5s", and each of these characters has a
        // picture mapped above.
        label->setTextWithSpace(fmt::format("{:+}s", prize.seconds), 0, Align::Left);
    }
    // The note takes 0.9 seconds and the item's own ending 0.3. Until `reset` the item is faded
    // but still visible to `isBusy`, so nothing else comes out of the hole.
    note->run(sequence(moveBy(0.3f, {0, 35}), delay(0.5f), fadeOut(0.1f),
                       call(this, &MiniGameWhackItem::reset), removeSelf()));
}

// The moves are relative and a tapped item is never lowered, so without the return to `home_` the
// next rise would start 70 too high. The opacity undoes the fading.
void MiniGameWhackItem::reset() {
    setPosition(home_);
    setOpacity(255);
    setVisible(false);
}
