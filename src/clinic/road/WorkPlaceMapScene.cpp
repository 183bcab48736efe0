#include "clinic/road/WorkPlaceMapScene.h"

#include "clinic/bars/TitleBarLayer.h"
#include "clinic/road/NewMapScene.h"
#include "clinic/road/StickerBar.h"
#include "clinic/road/StopGame.h"
#include "clinic/road/VQ_HallScene.h"
#include "clinic/road/WorkPlaceRooms.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "engine/scene/PictureCache.h"
#include "state/HallService.h"
#include "toolkit/Build.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kTile = "newmap/workplacemap/work_db.jpg";
constexpr std::string_view kPath = "newmap/workplacemap/work_lj.png";
constexpr int kTileCount = 9;
constexpr std::string_view kWalkTimer = "delayWalkAnimation";

struct Decoration {
    int number; ///< 1 is a tree, 2 a flower bed, and 3 the garden at the end of the path.
    Point mapPoint;
    int z; ///< The flower beds lie over the trees.
};
constexpr Decoration kDecorations[] = {{1, {-293, 237}, 4}, {1, {300, 465}, 4},   {1, {-315, 1030}, 4},
                                       {1, {324, 1220}, 4}, {2, {-162, 1423}, 5}, {2, {-228, 92}, 5},
                                       {3, {0, 1608}, 4}};

int walkerKindOf(PetKind kind) {
    constexpr int kWalkers[] = {3, 4, 1, 2};
    return kWalkers[petNumber(kind) - 1];
}

MapPlayerNode::EndFaceDirection setPlayerDirection(int waypoint) {
    return waypoint % 2 == 1 ? MapPlayerNode::EndFaceDirection::Left : MapPlayerNode::EndFaceDirection::Right;
}

} // namespace

WorkPlaceMapScene::WorkPlaceMapScene()
    : MapScene(NewMapScene::scene),
      walker_(MapPlayerNode::create(walkerKindOf(petKindOf(HallService::instance()->getCurrentMainLevel())),
                                    100)),
      path_{width() / 2, pictures().sizeOf(kTile), pictures().sizeOf(kPath).width, walker_->figureHeight()} {
    HallService::instance()->setMaxSubLevel(kLastSubLevel);

    const float bottom = stickerBar()->height() / 2;
    scrollView_ = addAt(this, ScrollView::create({width(), height() - bottom}), {0, bottom});
    scrollView_->setContentSize({path_.tile.width, kTileCount * path_.tile.height});
    scrollView_->setDelegate(this);
    addLandscape(scrollView_->content());
    addPlaces(scrollView_->content());

    walker_->setDelegate(this);
    walker_->setWaypoints(path_.waypoints());
    addAt(scrollView_->content(), walker_, path_.walkerStart(), 11);
}

/// One tile of grass lies below the foot of the map, for a pull past the bottom.
void WorkPlaceMapScene::addLandscape(Node* content) {
    addSprite(content, kTile, {path_.middle, -path_.tile.height}, 1, anchor::bottom);
    for (int row = kTileCount - 1; row >= 0; --row)
        addSprite(content, kTile, {path_.middle, row * path_.tile.height}, 1, anchor::bottom);
    for (int row = 0; row < kTileCount; row += 2)
        addSprite(content, kPath, {path_.middle, row * path_.tile.height}, 2);
    for (const auto& [number, mapPoint, z] : kDecorations)
        addSprite(content, fmt::format("newmap/workplacemap/work_zs_{}.png", number), path_.place(mapPoint),
                  z);
}

void WorkPlaceMapScene::addPlaces(Node* content) {
    // Every place starts closed; `refreshbtn` opens those up to the frontier.
    const auto close = [](ControlButton* button) {
        button->setTouchEnabled(false);
        button->setColor(kLockedColor);
        return button;
    };
    for (int stop = 0; stop < kStopCount; ++stop)
        stopButtons_.push_back(
            close(addButton(content, {"newmap/workplacemap/work_ui_lw.png"}, path_.stop(stop),
                            {this, &WorkPlaceMapScene::selectGame}, {.z = 10, .tag = stop, .zooms = true})));
    for (int room = 0; room < kRoomCount; ++room) {
        const auto& [door, word, mapPoint] = kWorkPlaceRooms[room];
        addSprite(content, fmt::format("newmap/workplacemap/work_room_{}.png", word), path_.place(mapPoint),
                  3);
        roomButtons_.push_back(
            close(addButton(content, {fmt::format("newmap/workplacemap/work_ui_{}.png", word)},
                            roomButtonPoint(room), {this, &WorkPlaceMapScene::selectRoom},
                            {.z = 10, .anchor = anchor::bottom, .tag = room, .zooms = true})));
    }
}

Point WorkPlaceMapScene::roomButtonPoint(int room) const {
    return path_.place(kWorkPlaceRooms[room].mapPoint - Point{0, 40});
}

void WorkPlaceMapScene::onEnter() {
    MapScene::onEnter();
    unlockedSubLevel_ = std::clamp(HallService::instance()->getMaxUnlockSubLevel(), 0, kLastSubLevel);
    refreshbtn();
    ChestHint();
    if (std::exchange(firstEntry_, false)) {
        scrollView_->scrollToTop(ScrollView::kShortScrollSeconds);
        scheduleOnce("scrollToFrontier", ScrollView::kShortScrollSeconds,
                     {this, &WorkPlaceMapScene::scrollToFrontier});
    }
    stickerBar()->watchForPackages();
}

void WorkPlaceMapScene::scrollToFrontier() {
    constexpr int kSeenFromTheTop = 10;
    if (unlockedSubLevel_ < kSeenFromTheTop)
        scrollView_->scrollTo(scrollView_->height() / 2 - roomButtonPoint(newestRoom()).y, 1);
}

void WorkPlaceMapScene::refreshbtn() {
    // Places beyond the frontier keep the look and the deafness they were built with.
    for (int room = 0; room <= newestRoom(); ++room) {
        ControlButton* button = roomButtons_[room];
        button->setTouchEnabled(true);
        button->setColor(colors::white);
        downUpAnimation(button);
        if (room == kStopCount)
            break;
        ControlButton* stop = stopButtons_[room];
        const int subLevel = 2 * room + 1;
        stop->setVisible(subLevel >= unlockedSubLevel_);
        stop->setTouchEnabled(subLevel == unlockedSubLevel_);
        stop->setColor(subLevel == unlockedSubLevel_ ? colors::white : kLockedColor);
    }
    markFrontier();
}

/// Puts the room back in its place, and has it bob if the frontier is there.
void WorkPlaceMapScene::downUpAnimation(Node* room) {
    room->stopAllActions();
    room->setPosition(roomButtonPoint(room->tag()));
    if (2 * room->tag() == unlockedSubLevel_)
        room->run(MapScene::downUpAnimation());
}

void WorkPlaceMapScene::markFrontier() {
    constexpr float kRoomGlowWidth = 84; // Within the house's walls.
    constexpr float kStopGlowWidth = 70; // Clear of the houses above and below.
    auto* hall = HallService::instance();
    // Once the last room has been played the next pet is the way on, and nothing here is left to point at.
    if (hall->getCurrentMainLevel() < hall->getMaxUnlockMainLevel())
        return nextMark_.clear();
    Node* next = isStopFrontier() ? stopButtons_[newestRoom()] : roomButtons_[newestRoom()];
    const auto lean = next->x() < path_.middle ? NextPlaceMark::Lean::Left : NextPlaceMark::Lean::Right;
    // A stop lies between two houses, with grass only beside it.
    const auto reach = isStopFrontier() ? NextPlaceMark::Reach::Beside : NextPlaceMark::Reach::Below;
    nextMark_.moveTo(next, lean, reach, isStopFrontier() ? kStopGlowWidth : kRoomGlowWidth);
}

/// While a finger drags the map no place takes a touch.
void WorkPlaceMapScene::scrollViewDidScroll(ScrollView* view) {
    if (!view->isTouchMoved())
        return refreshbtn();
    for (auto* places : {&roomButtons_, &stopButtons_})
        for (ControlButton* place : *places)
            place->setTouchEnabled(false);
}

void WorkPlaceMapScene::selectRoom(const Node* button) {
    audio().playEffect(kMainButtonSound);
    auto* hall = HallService::instance();
    hall->setCurrentLevel(hallLevelOf(kWorkPlaceRooms[button->tag()].door));
    hall->setCurrentSubLevel(2 * button->tag());
    fadeToScene(VQ_HallScene::scene());
}

void WorkPlaceMapScene::selectGame(const Node* button) {
    if (!stopsEnabled_)
        return;
    HallService::instance()->setCurrentSubLevel(2 * button->tag() + 1);
    offerClosedChest();
}

void WorkPlaceMapScene::ChestHint() {
    unschedule(kWalkTimer);
    stopsEnabled_ = true;
    const int atRoom = WorkPlacePath::waypointAt(newestRoom());
    if (unlockedSubLevel_ == 0 && firstEntry_) {
        walk(0, atRoom);
        return;
    }

    // The walker waits at the frontier, or still where the frontier was if that has just moved.
    auto* hall = HallService::instance();
    const bool justMoved = hall->getIsMaxUnlockSubLevelFirstFinished();
    const int subLevel = unlockedSubLevel_ - (justMoved ? 1 : 0);
    const int waypoint = WorkPlacePath::waypointAt(subLevel / 2) + subLevel % 2;
    walker_->standAt(waypoint, setPlayerDirection(waypoint));
    if (!justMoved)
        return;

    hall->setIsMaxUnlockSubLevelFirstFinished(false);
    if (isStopFrontier()) {
        stopsEnabled_ = false;
        scheduleOnce(kWalkTimer, 1, {this, [this, atRoom] { walk(atRoom, atRoom + 1); }});
    } else {
        OpenChest();
    }
}

void WorkPlaceMapScene::walk(int from, int to) {
    walker_->moveFromTo(from, to, setPlayerDirection(to));
}

void WorkPlaceMapScene::moveIsFinished(int) {
    stopsEnabled_ = true;
    offerClosedChest();
}

void WorkPlaceMapScene::offerClosedChest() {
    if (isStopFrontier() && !chest_)
        addChest(false);
}

/// It runs in the frame that clears the first-finished mark, so quitting cannot lose the package.
void WorkPlaceMapScene::OpenChest() {
    stickerBar()->addFlyingPackage();
    addChest(true);
    chest_->setStickerWorldPos(stickerBar()->stickerButton()->worldPosition());
}

void WorkPlaceMapScene::addChest(bool opened) {
    titleBar()->closePopUp(); // It would take the touches from under the chest.
    chest_ = addChild(ChestLayer::create(), kTitleBarZ + 1);
    chest_->setBoxDelegate(this);
    chest_->show(opened);
}

void WorkPlaceMapScene::boxFinished(bool opened) {
    chest_ = nullptr;
    if (opened) {
        stickerBar()->stickerAnimation();
        walk(WorkPlacePath::waypointBefore(newestRoom()), WorkPlacePath::waypointAt(newestRoom()));
    } else {
        HallService::instance()->setCurrentSubLevel(unlockedSubLevel_);
        playStopGame(unlockedSubLevel_ / 2);
    }
}
