/*
 * Draws the homes in a loop over the pet kinds, open or grey by the highest unlocked main level,
 * and remembers the last open one. That home either plays its unlocking first or bobs at once with
 * the mark on it. A tap stores the pet's number as the current main level and fades to that pet's
 * introduction. Pet numbers start at one, so the tables here are indexed by the number less one.
 */
#include "clinic/road/NewMapScene.h"

#include "clinic/pet/Expression.h"
#include "clinic/road/AnimationIntroductionScene.h"
#include "clinic/road/Scenery.h"
#include "clinic/road/StickerBar.h"
#include "clinic/road/VQ_GameStart.h"
#include "engine/action/Actions.h"
#include "engine/effect/ParticleSystem.h"
#include "state/HallService.h"
#include "toolkit/ChargingBoostNode.h"

using namespace engine;

namespace {

/// In half points of the map picture, from its bottom-left corner.
constexpr Point kRoomPoints[] = {{522, 253}, {194, 405}, {572, 542}, {328, 632}};
/// Where the hand reaches from: the path or the grass by each home, away from the neighbours, the edges and
/// the bottom bar, which the cat's home stands just above.
constexpr std::pair<NextPlaceMark::Lean, NextPlaceMark::Reach> kHands[] = {
    {NextPlaceMark::Lean::Left, NextPlaceMark::Reach::Beside},
    {NextPlaceMark::Lean::Right, NextPlaceMark::Reach::Below},
    {NextPlaceMark::Lean::Left, NextPlaceMark::Reach::Beside},
    {NextPlaceMark::Lean::Right, NextPlaceMark::Reach::Below},
};

constexpr int kHeadTag = 111;
constexpr int kFaceTag = 222;

// Tints the three nodes one by one. The head and the face are looked up by tag, so `addRoom` must
// have tagged both first.
void changeColor(Node* room, Color color) {
    Node* head = room->childByTag(kHeadTag);
    for (Node* node : {room, head, head->childByTag(kFaceTag)})
        node->setColor(color);
}

Action blinking(PetKind kind) {
    const std::string open = restingFace(kind);
    // The blink ends on the open picture, so the eyes stay open through the next two-second wait.
    const std::string half = petResource("body_zy_{}_1.png", kind);
    return forever(
        sequence(delay(2), animate({open, half, petResource("body_zy_{}_2.png", kind), half, open}, 0.2f)));
}

} // namespace

NewMapScene::NewMapScene() : MapScene(VQ_GameStart::scene) {
    auto* hall = HallService::instance();
    // Zero means that no home is open yet. The first one opens without a celebration, hence the
    // cleared flag.
    if (hall->getMaxUnlockMainLevel() == 0) {
        hall->setMaxUnlockMainLevel(1);
        hall->setIsMaxUnlockMainLevelFirstFinished(false);
    }
    hall->setMaxMainLevel(kPetKinds.size());
    addAt(this, vx::ChargingBoostNode::create(false), size().at(0.95, 0.95) - Point{0, adHeight()},
          kTitleBarZ - 1);

    auto* map = addScenery(this, "newmap/map/map_bg.jpg");
    Node* newest = nullptr;
    PetKind newestKind{};
    for (const PetKind kind : kPetKinds) {
        // With a highest level of 2, pets 1 and 2 are open and 3 and 4 are locked. `newest` ends
        // as the last open kind, so `kPetKinds` has to list the pets by rising number.
        const bool unlocked = petNumber(kind) <= hall->getMaxUnlockMainLevel();
        Node* room = addRoom(map, kind, unlocked);
        if (unlocked) {
            newest = room;
            newestKind = kind;
        }
    }
    if (!newest)
        return;
    if (hall->getIsMaxUnlockMainLevelFirstFinished()) {
        // Cleared before the animation, so the next visit goes straight to the bobbing.
        hall->setIsMaxUnlockMainLevelFirstFinished(false);
        upgradeAnimation(newest, newestKind);
    } else {
        newest->run(downUpAnimation());
        markNewest(newest, newestKind);
    }
}

void NewMapScene::markNewest(Node* room, PetKind kind) {
    constexpr float kGlowWidth = 116; // Over the frame and the top of the home.
    const auto [lean, reach] = kHands[petNumber(kind) - 1];
    nextMark_.moveTo(room, lean, reach, kGlowWidth);
}

Node* NewMapScene::addRoom(Node* map, PetKind kind, bool unlocked) {
    // The table is in half points, so {522, 253} becomes {261, 126.5}.
    auto* room = addButton(map, {"newmap/map/map_txk.png"}, kRoomPoints[petNumber(kind) - 1] / 2,
                           {this, [this, kind] { selectRoom(kind); }},
                           {.sound = kMainButtonSound, .z = 10, .anchor = anchor::bottom, .zooms = true});
    auto* head = addSprite(room, petResource("body_{}_1.png", kind), fraction(0.5, 0.6));
    head->setScale(0.7f * fillScale(head->size(), room->size()));
    head->setTag(kHeadTag);
    auto* face = addSprite(head, restingFace(kind), fraction(0.5, 0.4));
    face->setTag(kFaceTag);

    room->setTouchEnabled(unlocked);
    if (unlocked)
        face->run(blinking(kind));
    else
        changeColor(room, kLockedColor);
    return room;
}

void NewMapScene::upgradeAnimation(Node* room, PetKind kind) {
    const auto playParticle = [this, room, kind] {
        addAt(room, ParticleSystem::create("particles/done4.plist"), kMiddle, 100);
        room->run(downUpAnimation());
        markNewest(room, kind);
    };
    // `addRoom` has built the home in its open look, so it is greyed first. The colour comes back
    // while the home is shrunk to a hundredth, where the change hardly shows, and the bobbing and
    // the mark wait until it has its full size again.
    changeColor(room, kLockedColor);
    room->run(sequence(delay(0.4f), eased(ease::backIn, scaleTo(1, 0.01f)),
                       call(room, [room] { changeColor(room, colors::white); }), delay(0.1f),
                       eased(ease::backOut, scaleTo(1, 1)), playSound("sound/alldown.mp3"),
                       call(room, playParticle)));
}

void NewMapScene::selectRoom(PetKind kind) {
    HallService::instance()->setCurrentMainLevel(petNumber(kind));
    fadeToScene(AnimationIntroductionScene::scene(kind));
}

void NewMapScene::onEnter() {
    MapScene::onEnter();
    // The bar exists because the constructor leaves `hasStickerBar` at its default of true; with
    // false this pointer would be null.
    stickerBar()->refreshSticker();
}
