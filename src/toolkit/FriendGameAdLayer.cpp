/*
 * Decides between an icon for another game and the host's sticky ad, and moves between the two.
 * `showAD` records the request, chooses, and passes control either to the host or to `showIcon`,
 * which loads the frames and sends the icon in or out. The icon is made once and then reused:
 * leaving only hides it. `bShow_` and `showingAdType_` remember what is up, so that repeated
 * requests change nothing and a hide reaches the right kind of ad.
 */
#include "toolkit/FriendGameAdLayer.h"

#include "bridge/AppConfig.h"
#include "bridge/ZQAD.h"
#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace vx {
namespace {

using GameType = FriendGameAdService::GameType;

struct FriendGame {
    std::string_view name;
    std::string_view stem; ///< Of its pictures, before their number.
    int lastNumber;
    int numberStep;
    float frameSeconds;
    float pauseSeconds; ///< After each round of the frames.
};

/// By `GameType`.
constexpr FriendGame kGames[] = {
    {"Sudsly", "fgames/Sudsly/suds_ly_d", 2, 1, 0.4f, 0},
    {"MoxelDoctor", "fgames/MoxelDoctor/mox_el_tg_", 3, 2, 0.4f, 0},
    {"Frostine", "fgames/Frostina/frost_ine_", 8, 1, 0.15f, 0.2f},
};

/// Null for a type that we do not know.
const FriendGame* findGame(GameType type) {
    // `None` is -1 and turns into a huge unsigned index, so this one comparison rejects negative
    // and too large types alike.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kGames) ? &kGames[index] : nullptr;
}

// Numbers start at 1 and go up to and including `last`. A last number of 3 with a step of 2 gives
// pictures 1 and 3.
std::vector<std::string> numbered(std::string_view stem, int last, int step = 1) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= last; number += step)
        pictures.push_back(fmt::format("{}{}.png", stem, number));
    return pictures;
}

std::vector<std::string> framesOf(GameType type) {
    const FriendGame* game = findGame(type);
    return game ? numbered(game->stem, game->lastNumber, game->numberStep) : std::vector<std::string>{};
}

} // namespace

void FriendGameAdLayer::showAD(bool show, GameType type, ADPosition position) {
    showingPos_ = position;
    showingGameType_ = type;
    if (show) {
        // The choice is partly random, so a repeated request may switch an ad that is already up
        // to the other kind. If the choice comes out the same, the running animation is left
        // alone.
        const AdType choice = chooseAd();
        if (bShow_ && choice == showingAdType_)
            return;
        showingAdType_ = choice;
    } else if (!bShow_) {
        // When hiding, `showingAdType_` keeps its last value, which tells the code below which
        // kind of ad to take down.
        return;
    }
    bShow_ = show && showingAdType_ != AdType::None;

    if (showingAdType_ != AdType::Sticky)
        return showIcon();
    if (adIconSprite_)
        outSence();
    ZQAD::showMCAdStickeeDirectly(bShow_, static_cast<int>(position));
}

FriendGameAdLayer::AdType FriendGameAdLayer::chooseAd() const {
    const bool icon = showingGameType_ != GameType::None && ZQSpread::isFriendGamesHasAd();
    if (!ZQAD::isStickeeReady())
        return icon ? AdType::Icon : AdType::None;
    // The draw matters only when both kinds are ready. At a rate of 0.3, draws below 0.3 give the
    // icon and the rest the sticky ad.
    return icon && rng::fraction31() < AppConfig::getInstance()->getFriendGameRate() ? AdType::Icon
                                                                                     : AdType::Sticky;
}

void FriendGameAdLayer::showIcon() {
    framePictures_ = framesOf(showingGameType_);
    if (!adIconSprite_ && !bShow_)
        return;
    if (!adIconSprite_)
        addIcon();
    // The sticky ad goes before the icon arrives, so the two do not share the screen.
    ZQAD::showMCAdStickeeDirectly(false, 0);
    if (!bShow_)
        return outSence();
    setPositionBytype();
    inSence();
    logEvent("WillShowAdGame");
}

void FriendGameAdLayer::addIcon() {
    // The first picture only gives the sprite a size, and `inSence` replaces it. It comes from a
    // fixed game because the requested type may be unknown and have no frames, and `front` needs
    // at least one. The button has no picture, so it takes its size from the sprite.
    adIconSprite_ = addChild(Sprite::create(framesOf(GameType::MoxelDoctor).front()));
    addButton(adIconSprite_, {}, kMiddle, {this, &FriendGameAdLayer::adBtnCallBack})
        ->setSize(adIconSprite_->size());
}

void FriendGameAdLayer::setPositionBytype() {
    constexpr float kHeights[] = {0.2f, 0.5f, 0.8f};
    // The host's caller may pass any number; one outside the enum would index past `kHeights`, so
    // it falls back to the left middle.
    const bool known = showingPos_ >= ADPosition::LeftLow && showingPos_ <= ADPosition::RightHigh;
    const int place = static_cast<int>(known ? showingPos_ : ADPosition::LeftMiddle);
    // The positions alternate left and right from the bottom up. `RightHigh` is 5: odd, so right,
    // and 5 / 2 = 2 picks the height 0.8.
    const bool right = place % 2 == 1;

    const Point edge = size().at(right ? 1 : 0, kHeights[place / 2]);
    // Positive points right, from the left edge into the screen. For a 90 point wide icon on the
    // right this is -90: it rests with its centre 30 points inside the edge and leaves to 45
    // points outside, half its width.
    const int inwards = static_cast<int>(adIconSprite_->width()) * (right ? -1 : 1);
    startPos_ = edge + Point{inwards / 3, 0};
    endPos_ = edge - Point{inwards / 2, 0};
}

void FriendGameAdLayer::inSence() {
    const auto puff = numbered("fgames/effect", 4);
    adIconSprite_->setVisible(false);
    // An exit may still be running. Its final `hide` would make the new icon vanish, and it may
    // have left the scale above 1.
    adIconSprite_->stopAllActions();
    adIconSprite_->setScale(1);
    adIconSprite_->setPosition(startPos_);
    adIconSprite_->setPicture(puff.front());
    adIconSprite_->run(
        sequence(delay(0.8f), show(), animate(puff, 0.1f), call(this, &FriendGameAdLayer::playAnimate)));
}

void FriendGameAdLayer::playAnimate() {
    // A type without an entry has no frames to play, so the icon stays on the last puff picture.
    if (const FriendGame* game = findGame(showingGameType_))
        adIconSprite_->run(
            forever(sequence(animate(framePictures_, game->frameSeconds), delay(game->pauseSeconds))));
}

void FriendGameAdLayer::outSence() {
    adIconSprite_->stopAllActions();
    if (!framePictures_.empty())
        adIconSprite_->setPicture(framePictures_.front());
    // The icon swells for 0.2 s, then shrinks back while it slides out for another 0.2 s.
    adIconSprite_->run(sequence(scaleTo(0.2f, 1.2f),
                                together(eased(ease::exponentialIn, moveTo(0.2f, endPos_)), scaleTo(0.2f, 1)),
                                hide()));
}

void FriendGameAdLayer::adBtnCallBack() {
    ZQSpread::openFriendGamesAdType(static_cast<int>(showingGameType_));
    outSence();
    // Without this the next `showAD` would take the icon for still showing and return early.
    bShow_ = false;
    logEvent("ClickAdGame");
}

// Known games are logged by name, as in "ClickAdGame:Sudsly", and other types by their number.
void FriendGameAdLayer::logEvent(std::string_view what) const {
    const FriendGame* game = findGame(showingGameType_);
    ZQSpread::flurryLogEventForApp(game ? fmt::format("{}:{}", what, game->name)
                                        : fmt::format("{}:{}", what, static_cast<int>(showingGameType_)));
}

} // namespace vx
