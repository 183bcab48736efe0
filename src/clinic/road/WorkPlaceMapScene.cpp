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
};
constexpr Decoration kDecorations[] = {{1, {-293, 237}}, {1, {300, 465}},   {1, {-315, 1030}},
                                       {1, {324, 1220}}, {2, {-162, 1423}}, {2, {-228, 92}},
                                       {3, {0, 1608}}};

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
    addTopBand();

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

/// The grass goes on past both ends, which show when the map is pulled too far.
void WorkPlaceMapScene::addLandscape(Node* content) {
    constexpr int kSpareTiles = 3;
    for (int row = -kSpareTiles; row < kTileCount + kSpareTiles; ++row)
        addSprite(content, kTile, {path_.middle, row * path_.tile.height}, 1, anchor::bottom);
    for (int row = 0; row < kTileCount; row += 2)
        addSprite(content, kPath, {path_.middle, row * path_.tile.height}, 2);
    for (const auto& [number, mapPoint] : kDecorations)
        addSprite(content, fmt::format("newmap/workplacemap/work_zs_{}.png", number), path_.place(mapPoint),
                  4);
}

void WorkPlaceMapScene::addPlaces(Node* content) {
    for (int stop = 0; stop < kStopCount; ++stop)
        stopButtons_.push_back(addButton(content, {"newmap/workplacemap/work_ui_lw.png"}, path_.stop(stop),
                                         {this, &WorkPlaceMapScene::selectGame},
                                         {.z = 10, .tag = stop, .zooms = true}));
    for (int room = 0; room < kRoomCount; ++room) {
        const auto& [door, word, mapPoint] = kWorkPlaceRooms[room];
        const auto* house = addSprite(content, fmt::format("newmap/workplacemap/work_room_{}.png", word),
                                      path_.place(mapPoint), 3);
        // The whole house answers a tap, not only the sign on its front.
        auto* touchArea = addButton(content, {"invisable.png"}, house->position(),
                                    {this, &WorkPlaceMapScene::selectRoom}, {.z = 9, .tag = room});
        touchArea->setSize(house->size());
        houseButtons_.push_back(touchArea);
        roomButtons_.push_back(addButton(content, {fmt::format("newmap/workplacemap/work_ui_{}.png", word)},
                                         roomButtonPoint(room), {this, &WorkPlaceMapScene::selectRoom},
                                         {.z = 10, .anchor = anchor::bottom, .tag = room, .zooms = true}));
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
    // A closed place still takes a tap, and answers it with a shake; only a drag turns them all off.
    const auto setOpen = [this](Node* button, bool open) {
        button->setTouchEnabled(!scrollView_->isTouchMoved());
        button->setColor(open ? colors::white : kLockedColor);
    };
    for (Node* house : houseButtons_)
        house->setTouchEnabled(!scrollView_->isTouchMoved());
    for (Node* stop : stopButtons_) {
        const int subLevel = 2 * stop->tag() + 1;
        setOpen(stop, subLevel == unlockedSubLevel_);
        stop->setVisible(subLevel >= unlockedSubLevel_);
    }
    for (Node* room : roomButtons_) {
        const int subLevel = 2 * room->tag();
        setOpen(room, subLevel <= unlockedSubLevel_);
        // The frontier leaves a room only through a play, after which the map is built anew.
        if (subLevel == unlockedSubLevel_ && !room->hasActions())
            room->run(downUpAnimation());
    }
    markFrontier();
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

void WorkPlaceMapScene::scrollViewDidScroll(ScrollView*) {
    refreshbtn();
}

void WorkPlaceMapScene::selectRoom(const Node* button) {
    if (2 * button->tag() > unlockedSubLevel_)
        return refuse(roomButtons_[button->tag()]);
    audio().playEffect(kMainButtonSound);
    auto* hall = HallService::instance();
    hall->setCurrentLevel(hallLevelOf(kWorkPlaceRooms[button->tag()].door));
    hall->setCurrentSubLevel(2 * button->tag());
    fadeToScene(VQ_HallScene::scene());
}

/// A closed place shakes its head, and the place to go to next hops.
void WorkPlaceMapScene::refuse(Node* place) {
    constexpr int kShake = 7;
    if (place->isRunning(kShake))
        return;
    audio().playEffect(kSubButtonSound);
    place->run(sequence(rotateBy(0.06f, 8), rotateBy(0.12f, -16), rotateBy(0.06f, 8)), kShake);
    Node* next = isStopFrontier() ? stopButtons_[newestRoom()] : roomButtons_[newestRoom()];
    if (!next->isRunning(kShake))
        next->run(sequence(scaleTo(0.15f, 1.25f), scaleTo(0.15f, 1)), kShake);
}

void WorkPlaceMapScene::selectGame(const Node* button) {
    if (2 * button->tag() + 1 != unlockedSubLevel_)
        return refuse(stopButtons_[button->tag()]);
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
