/*
 * Shows one pair of paws in close-up and lets the player drag pliers over the nails. The shared
 * play state says which pet and which paws to draw and which nails are already gone, so it has to
 * be set before the scene is built. Paw, nails and pliers form one tree: the nails and pliers are
 * children of the paw, and every move of the pliers tests their tip against the nails that are
 * left. A hit is recorded in the shared state first and animated afterwards.
 */
#include "clinic/care/OranmentNailScene.h"

#include "bridge/ZQAD.h"
#include "clinic/bars/DailyTaskButton.h"
#include "clinic/care/SpaSecScene.h"
#include "clinic/popups/OpenMiniGames.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureCache.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// Where the nails hang from, by pet, in half points: the upper six, then the lower.
// clang-format off
constexpr Point kNails[4][12] = {
    {{100, 544}, {169, 556}, {221, 574}, {372, 574}, {424, 556}, {493, 544},
     {135, 664}, {183, 660}, {220, 664}, {374, 664}, {411, 660}, {459, 664}},
    {{97, 535},  {165, 549}, {224, 570}, {376, 570}, {435, 549}, {503, 535},
     {130, 667}, {178, 663}, {220, 667}, {374, 667}, {416, 663}, {464, 667}},
    {{93, 542},  {157, 549}, {212, 568}, {378, 568}, {433, 549}, {497, 542},
     {161, 590}, {209, 585}, {252, 590}, {333, 590}, {376, 585}, {424, 590}},
    {{97, 544},  {165, 553}, {222, 574}, {379, 574}, {436, 553}, {504, 544},
     {166, 641}, {218, 635}, {262, 648}, {323, 648}, {367, 635}, {419, 641}},
};
// clang-format on

/// The numbers of the pictures that make up a close-up.
struct CloseUp {
    int body, paw, left, right, farLeft, farRight;
    // Where the paw picture's top edge lies in the pinned layer; the picture hangs down from
    // there.
    float pawTop;
};
constexpr CloseUp kUpper{9, 2, 1, 3, 8, 10, 336.5f};
constexpr CloseUp kLower{12, 5, 4, 6, 1, 3, 355.5f};
constexpr int kNailPicture = 7;

// Although taken from the design size, this is a position inside the paw picture, whose child the
// pliers are.
constexpr Point kPliersHome = kSizeDevice.at(0.5, 0.11);
/// From the pliers' joint to where they cut.
constexpr Point kPliersTip{9, 22.5};

const CloseUp& closeUpOf(bool upperPaws) {
    return upperPaws ? kUpper : kLower;
}

std::string pictureOf(PetKind kind, int number) {
    return fmt::format("jzj_body_{}_{}.png", petWord(kind), number);
}

} // namespace

Scene* OranmentNailScene::scene() {
    pictures().removeUnused();
    const auto* shared = GameSharedService::getGameInstance();
    auto* background = WQBgLayer::layerWithFile("jzj_bg.png");
    addSprite(background->getBackgroundSprite(),
              pictureOf(shared->petKind, closeUpOf(shared->upperPawsChosen).body), kMiddle, 3);
    auto* scene = Scene::create(background);
    scene->addChild(make<OranmentNailScene>(shared->petKind, shared->upperPawsChosen));
    return scene;
}

OranmentNailScene::OranmentNailScene(PetKind kind, bool upperPaws) : kind_(kind), upperPaws_(upperPaws) {
    ZQAD::showAD(true, true, 0);
    const CloseUp& closeUp = closeUpOf(upperPaws);
    // The paws hang from the top of the window at the design size, while the body behind them grows with the
    // background; the body's picture keeps the face above the paws on every window.
    auto* layer = addPinnedLayer(this, anchor::top);
    // The side pieces, nails and pliers are all placed by means of paw_, so it has to exist before
    // the calls below.
    paw_ = addSprite(layer, pictureOf(kind, closeUp.paw), {0, closeUp.pawTop}, 1, anchor::topLeft);
    addSidePieces(layer);
    addNails();
    addPliers();
    addButtons();
}

void OranmentNailScene::onEnter() {
    WQIAPScene::onEnter();
    ZQAD::showAD(true, true, 0);
}

/// They carry the drawing on beyond the design width.
void OranmentNailScene::addSidePieces(Node* layer) const {
    const CloseUp& closeUp = closeUpOf(upperPaws_);
    const Rect paw = paw_->boundingBox();
    // The cat's elbows lie over its paws, and it has nothing further out.
    const bool catsHands = upperPaws_ && kind_ == PetKind::Cat;
    // Each piece touches the paw picture at a bottom corner: this one ends where the paw begins,
    // and the right one starts where it ends.
    addSprite(layer, pictureOf(kind_, closeUp.left), paw.origin(), catsHands ? 4 : 1, anchor::bottomRight);
    addSprite(layer, pictureOf(kind_, closeUp.right), {paw.right(), paw.y}, catsHands ? 4 : 2,
              anchor::bottomLeft);
    if (catsHands)
        return;
    addSprite(layer, pictureOf(kind_, closeUp.farLeft), {}, 0, anchor::bottomRight);
    addSprite(layer, pictureOf(kind_, closeUp.farRight), {480, 0}, 0, anchor::bottomLeft);
}

void OranmentNailScene::addNails() {
    // Upper paws use indices 0 to 5 and lower paws 6 to 11, both in kNails and in nailClipped.
    const int first = upperPaws_ ? 0 : 6;
    for (int index = first; index < first + 6; ++index) {
        // Nails clipped on an earlier visit stay gone.
        if (GameSharedService::getGameInstance()->nailClipped[index])
            continue;
        const bool left = index < first + 3;
        // Pet numbers start at 1, rows at 0. The table holds doubled layer coordinates: {100, 544}
        // means {50, 272}, from which the paw's origin is taken to get a place inside the paw.
        const Point place = kNails[petNumber(kind_) - 1][index] / 2 - paw_->boundingBox().origin();
        auto* nail = addSprite(paw_, pictureOf(kind_, kNailPicture), place, 5,
                               left ? anchor::topRight : anchor::topLeft);
        // One picture serves both sides. The left three are mirrored, which is why their anchor is
        // the opposite corner.
        nail->setScaleX(left ? -1 : 1);
        nails_.push_back({nail, index});
    }
}

void OranmentNailScene::addPliers() {
    pliers_ = addAt(paw_, VXTouchableSprite::spriteWithFileName("jzj_qza.png", this), kPliersHome, 7);
    // The anchor is the joint, so rotation turns the pliers about it and position() gives the
    // point that kPliersTip is measured from.
    pliers_->setAnchor({0.487, 0.759});
    secondHalf_ = addSprite(pliers_, "jzj_qzb.png", fraction(0.487, 0.752), -1, {0.56, 0.759});
    // Needs secondHalf_, and must come before the measurement below, because the open pose decides
    // how far the other handle reaches.
    updatePliersStatus();
    // Either handle picks them up.
    const float otherHandle = secondHalf_->boundingBox().x;
    // Stretches the touch area to the other handle's left edge. If that lies at -20 and the pliers
    // are 80 wide, the area starts at -20 and is 100 wide.
    pliers_->setRect({otherHandle, 0, pliers_->width() - otherHandle, pliers_->height()});
}

void OranmentNailScene::addButtons() {
    auto* layer = addPinnedLayer(this, anchor::topLeft);
    const auto hang = [this](Node* button, float across) {
        // The button's own height is part of the sum, so it is created first and placed
        // afterwards. Its position ends up 0.6 of its height below the ad strip.
        button->setPosition(kSizeDevice.at(across, 1) - Point{0, adHeight() + 0.6f * button->height()});
    };
    hang(addMenuButton(layer, {petResource("jzj_ui_{}_1.png", kind_), petResource("jzj_ui_{}_2.png", kind_)},
                       {}, {this, &OranmentNailScene::OnBackClick}),
         0.84f);

    auto* miniGames = layer->addChild(DailyTaskButton::create(), 99);
    hang(miniGames, 0.5f);
    miniGames->onTap({this, [] { openMiniGames(); }});
    miniGames->startAnimation();
}

void OranmentNailScene::didMoveSprite(VXTouchableSprite*) {
    // The tip is compared in world coordinates, as containsWorldPoint expects. The offset is fixed
    // and does not turn with the pliers.
    const Point tip = paw_->toWorld(pliers_->position() + kPliersTip);
    // At most one nail is clipped per move; if two contain the tip, the earlier in the list goes
    // first.
    const auto nail = std::ranges::find_if(
        nails_, [tip](const Nail& each) { return each.sprite->containsWorldPoint(tip); });
    if (nail == nails_.end())
        return;
    // Recorded before the animation, so leaving the scene while it plays does not lose the clip.
    GameSharedService::getGameInstance()->nailClipped[nail->index] = true;
    // Puts the pliers back in the open pose, so that a quick second clip also closes from fully
    // open.
    updatePliersStatus();
    setAnimation(nail->sprite);
    // Must come last, since erasing invalidates the iterator. With its entry gone, the nail cannot
    // be hit again while its animation plays.
    nails_.erase(nail);
}

void OranmentNailScene::didEndMovingSprite(VXTouchableSprite*) {
    pliers_->setPosition(kPliersHome);
}

void OranmentNailScene::updatePliersStatus() {
    // The second half is a child and turns along with the first: -20 + 40 leaves it at 20, so the
    // halves open evenly to both sides.
    pliers_->setRotation(-20);
    secondHalf_->setRotation(40);
}

void OranmentNailScene::setAnimation(Node* nail) {
    pliers_->stopAllActions();
    secondHalf_->stopAllActions();
    secondHalf_->run(rotateTo(0.1f, 0));
    // Both halves close in 0.1 seconds, and this one call then opens both again.
    pliers_->run(sequence(rotateTo(0.1f, 0), call(this, &OranmentNailScene::updatePliersStatus)));
    nail->run(HairSprite::snipAction());
    audio().playEffect("sound/nailclip.mp3");
}

void OranmentNailScene::OnBackClick() {
    director().replaceScene(SpaSecScene::scene());
}
