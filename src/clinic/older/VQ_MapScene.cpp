/*
 * Builds a scrolling map of rooms on which maxLevel_ decides what is open: rooms below that index
 * can be entered, the room at that index is for sale, and later ones are locked. The constructor
 * lays the ground, then the rooms, then the sign, because each stage reads what the one before has
 * stored. A tap on an open room sets the current level and fades to the hall. A tap on the sign
 * goes through unlocLevel, which pays, raises maxLevel_ and lets the sign's action sequence call
 * revealBoughtRoom and celebrate. The title bar's refresh notice calls unlockTip, which decides
 * whether the hand shows.
 */
#include "clinic/older/VQ_MapScene.h"

#include "clinic/bars/TitleBarLayer.h"
#include "clinic/older/UnlockNewScene.h"
#include "clinic/older/UnlockSign.h"
#include "clinic/road/VQ_GameStart.h"
#include "clinic/road/VQ_HallScene.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "engine/io/Audio.h"
#include "state/CoinService.h"
#include "state/HallService.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kRoomCount = kMapRooms.size();
/// The map's pictures, from the bottom up.
constexpr std::array kTiles{4, 3, 2, 1, 4};

// Two numbered pictures per room, closed before open: index 0 gives 1 and 2, index 5 gives 11 and
// 12.
std::string roomPicture(int index, bool open) {
    return fmt::format("map/ui_gk_{}.png", 2 * index + (open ? 2 : 1));
}

} // namespace

// The live road raises the same stored level past this map's last room.
VQ_MapScene::VQ_MapScene()
    : MapScene(VQ_GameStart::scene, false),
      maxLevel_(std::clamp(HallService::instance()->getMaxLevel(), 1, kRoomCount)),
      scrollView_(addChild(ScrollView::create(size()))), roomMarker_(Sprite::create("map/map_gkd_2.png")) {
    // Entering the map makes the newest open room the current one, until selectRoom sets another.
    HallService::instance()->setCurrentLevel(maxLevel_);
    addGround();
    for (int index = 0; index < kRoomCount; ++index)
        addRoom(index);
    if (hasClosedRoom())
        addSign();

    roomMarker_->setAnchor({0.165, -0.1});
    roomMarker_->run(forever(animate({"map/map_gkd_2.png", "map/map_gkd_3.png"}, 0.1f)));
    markRoom(maxLevel_ - 1);

    // The scroll callback walks rooms_ and sign_, so the view gets its delegate once both are in
    // place.
    scrollView_->setDelegate(this);
    scrollToNewestRoom();
}

// While this is true, maxLevel_ is a valid index into kMapRooms and rooms_. With all rooms open it
// equals kRoomCount, one past the end, so code that looks up the next room has to ask here first.
bool VQ_MapScene::hasClosedRoom() const {
    return maxLevel_ < kRoomCount;
}

void VQ_MapScene::addGround() {
    float top = 0;
    for (const int number : kTiles) {
        const std::string picture = fmt::format("map/map_{}.jpg", number);
        // The bottom anchor makes top the lower edge of the picture, so each one stands on the one
        // before. After the loop tile_ holds the size of the last picture, which onMap uses as its
        // unit for places on the map. That is why the ground comes before the rooms.
        tile_ = addSprite(scrollView_->content(), picture, {width() / 2, top}, 1, anchor::bottom)->size();
        top += tile_.height;
    }
    scrollView_->setContentSize({tile_.width, top});
}

void VQ_MapScene::addRoom(int index) {
    Node* map = scrollView_->content();
    const Callback<Node*> select{this, [this, index] { selectRoom(index); }};
    auto* button = addButton(map, {roomPicture(index, false)}, onMap(kMapRooms[index].button), select,
                             {.z = 10, .zooms = true});

    // A bubble grows from the tip of its tail, which points at the path.
    const bool leftOfPath = index % 2 == 1;
    auto* bubble = addSprite(map, "map/map_ydk_1.png", {}, 10, {leftOfPath ? 0.85 : 0.15, 0});
    bubble->setFlipX(leftOfPath);
    bubble->setPosition(onMap(kMapRooms[index].bubble) + bubble->size().at(leftOfPath ? 0.5 : -0.5, -0.5));
    addSprite(bubble, fmt::format("map/map_qp_{}.png", index + 1), kMiddle);
    auto* bubbleButton = addButton(bubble, {"invisable.png"}, kMiddle, select, {.z = 10});
    // The button's own picture doesn't matter here; it is stretched so that a tap anywhere on the
    // bubble selects the room.
    bubbleButton->setSize(bubble->size());

    // Stored before openRoom, which looks the room up by index. Rooms must therefore be added in
    // order from 0, so that the position in rooms_ is the room's index.
    rooms_.push_back({button, bubble, bubbleButton});
    if (index < maxLevel_)
        return openRoom(index);
    bubble->setColor(kLockedColor);
    button->setEnabled(false);
    bubbleButton->setEnabled(false);
}

void VQ_MapScene::openRoom(int index) {
    const auto [button, bubble, bubbleButton] = rooms_[index];
    button->setPicture(Look::Normal, roomPicture(index, true));
    button->setEnabled(true);
    bubbleButton->setEnabled(true);
    // A room that was for sale had its bubble hidden by offerNextRoom, so opening it has to show
    // the bubble again.
    bubble->setVisible(true);
    bubble->setColor(colors::white);
    bubble->run(forever(sequence(scaleTo(0.8f, 1.1f), scaleTo(0.8f, 1))));
}

// Needs a closed room, since it reads kMapRooms at maxLevel_. When all rooms are open at the
// start, sign_ and tip_ stay null, and the scroll and hint code test for that.
void VQ_MapScene::addSign() {
    sign_ = scrollView_->content()->addChild(make<UnlockSign>(), 20);
    sign_->button()->onTap({this, &VQ_MapScene::unlocLevel});
    offerNextRoom(kMapRooms[maxLevel_].openingName);
    tip_ = addSprite(scrollView_->content(), "new/ui/ui_jtt.png", {}, 100);
    unlockTip();
}

void VQ_MapScene::offerNextRoom(int name) {
    sign_->setPosition(onMap(kMapRooms[maxLevel_].sign));
    // Odd indexes lie left of the path, by the same test as in addRoom.
    sign_->offer(kMapRooms[maxLevel_], name, maxLevel_ % 2 == 1);
    rooms_[maxLevel_].bubble->setVisible(false);
}

void VQ_MapScene::markRoom(int index) {
    rooms_[index].button->addChild(roomMarker_, 10);
}

/// Glides down from the top of the map, until that room is near the bottom or the map ends. That leaves the
/// next room's sign clear of the title bar.
void VQ_MapScene::scrollToNewestRoom() {
    scrollView_->scrollToTop();
    // The offset moves the content down until the newest open room is 15% of the height above the
    // bottom. With a height of 1000 and a button at y 600 it is 150 - 600 = -450.
    scrollView_->scrollTo(height() * 0.15f - rooms_[maxLevel_ - 1].button->y(), 1);
}

void VQ_MapScene::scrollViewDidScroll(ScrollView* view) {
    const bool dragged = view->isTouchMoved();
    for (const Room& room : rooms_) {
        room.button->setTouchEnabled(!dragged);
        room.bubbleButton->setTouchEnabled(!dragged);
        if (dragged && room.button->isEnabled())
            room.button->setZoomsOnTouch(false);
    }
    if (sign_)
        sign_->button()->setTouchEnabled(!dragged);
}

void VQ_MapScene::onEnter() {
    MapScene::onEnter();
    notices().observe(TitleBarLayer::kRefreshedNotice, {this, &VQ_MapScene::unlockTip});
}

void VQ_MapScene::onExit() {
    MapScene::onExit();
    notices().stopObserving(this, TitleBarLayer::kRefreshedNotice);
}

void VQ_MapScene::selectRoom(int index) {
    // Levels count from 1 and indexes from 0, so room 0 is level 1.
    HallService::instance()->setCurrentLevel(index + 1);
    markRoom(index);
    audio().playEffect(kMainButtonSound);
    fadeToScene(VQ_HallScene::scene());
}

void VQ_MapScene::unlocLevel() {
    // A purchase before the last one has shown would leave that room looking closed.
    if (revealing_)
        return;
    auto* purse = CoinService::instance();
    // Bound before maxLevel_ goes up, so both payments below use the price of the room being
    // bought. With maxLevel_ at 2 the player pays for index 2, level 3 is stored, and index 3 is
    // offered next.
    const MapRoom& room = kMapRooms[maxLevel_];
    const bool hasCoins = purse->getRemainCoins() >= room.coins;
    // The warning gets false when coins are short, whatever the diamonds, and true when diamonds
    // alone are short.
    if (!hasCoins || purse->getRemainDiamonds() < room.diamonds)
        return titleBar()->showWarning(hasCoins);

    purse->useCoins(room.coins);
    purse->useDiamonds(room.diamonds);
    HallService::instance()->setMaxLevel(++maxLevel_);
    titleBar()->reloadCoins();

    // The button buys the next room at once; the sign only shows it once it has shrunk.
    revealing_ = true;
    // Buying is possible again as soon as the last room has been revealed, while the sign may
    // still be growing. Stopping its actions drops the rest of the earlier sequence, including its
    // celebration, so two sequences never fight over the scale.
    sign_->stopAllActions();
    if (hasClosedRoom()) {
        // The sign moves to its new place while its scale is 0, so the jump isn't seen. The
        // celebration follows 1.4 s after the tap: 0.2 + 0.5 + 0.2 + 0.5.
        sign_->run(sequence(scaleTo(0.2f, 0), call(this, &VQ_MapScene::revealBoughtRoom), delay(0.5f),
                            scaleTo(0.2f, 1), call(sign_, &UnlockSign::pulse), delay(0.5f),
                            call(this, &VQ_MapScene::celebrate)));
    } else {
        sign_->setVisible(false);
        revealBoughtRoom();
        // The sign is already hidden here; its sequence serves as a timer that holds the
        // celebration back by 0.7 s.
        sign_->run(sequence(scaleTo(0.2f, 0), delay(0.5f), call(this, &VQ_MapScene::celebrate)));
    }
}

void VQ_MapScene::revealBoughtRoom() {
    revealing_ = false;
    // Starting from a tenth, the first half of openRoom's endless pulse makes the bubble swell
    // into view.
    rooms_[maxLevel_ - 1].bubble->setScale(0.1f);
    openRoom(maxLevel_ - 1);
    if (hasClosedRoom())
        offerNextRoom(maxLevel_ + 1);
}

void VQ_MapScene::celebrate() {
    director().pushScene(UnlockNewScene::scene(), Transition::moveIn(0.3f, Edge::Bottom));
}

void VQ_MapScene::unlockTip() {
    if (!tip_)
        return;
    // The notice can come repeatedly, so the hand is reset first; otherwise the moves of several
    // runs would add up.
    tip_->stopAllActions();
    tip_->setVisible(false);
    // Coins alone decide whether the hand shows; unlocLevel checks the diamonds at the tap.
    if (!hasClosedRoom() || CoinService::instance()->getRemainCoins() < kMapRooms[maxLevel_].coins)
        return;

    // From below the sign, pointing up at it, clear of the room that its tail points at.
    constexpr float kPointsUp = -90;
    constexpr float kGap = 8; ///< Between the hand's fingertip and the tip of the sign's tail.
    tip_->setRotation(kPointsUp);
    const Point sign = onMap(kMapRooms[maxLevel_].sign) + sign_->handPlace();
    // Turned by a quarter, the picture's width runs up and down. A hand 60 wide is centred 30 + 8
    // = 38 below the point on the sign, and the 8 of each upward move closes the gap.
    tip_->setPosition(sign - Point{0, tip_->width() / 2 + kGap});
    const float reach = kGap;
    tip_->run(sequence(delay(1.5f), show(),
                       forever(sequence(moveBy(0.3f, {0, reach}), moveBy(0.3f, {0, -reach})))));
}
