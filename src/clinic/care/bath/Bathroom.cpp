#include "clinic/care/bath/Bathroom.h"

#include "clinic/care/OranmentNailScene.h"
#include "clinic/room/TouchHint.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

Bathroom::Bathroom(Node& room, PetKind kind)
    : petLayer(addPinnedLayer(&room, anchor::bottom)), toolLayer(addPinnedLayer(&room, anchor::bottom)),
      pet(petLayer->addChild(BathPet::create(kind, GameSharedService::getGameInstance()->nailClipped), 1)),
      tufts(pet->addChild(make<Tufts>(*pet))), wash(WashLayer::addTo(*pet)),
      drops(toolLayer->addChild(make<WaterDrops>(), 7)), prompts_(petLayer->addChild(Node::create(), 20)) {
    auto* tub = addSprite(petLayer, "xz_yy.png", at({0.5, 0}), 0, anchor::bottom);
    addSprite(tub, "xz_zp.png", kMiddle);

    auto* shared = GameSharedService::getGameInstance();
    shared->upperPawsChosen = shared->lowerPawsChosen = false;
}

Sprite* Bathroom::addShelf(std::string_view picture, float sunk) const {
    auto* shelf = addSprite(toolLayer, picture, {}, 2, {0, sunk});
    shelf->setScaleX(kSizeDevice.height / shelf->height());
    return shelf;
}

Sprite* Bathroom::addStand(std::string_view picture, Slot slot) const {
    return addSprite(toolLayer, picture, at(slot.place), kToolZ - 1, slot.anchor);
}

void Bathroom::glide(Node* thing, Point place) {
    thing->run(moveTo(0.3f, at(place)));
}

void Bathroom::showPrompt() {
    hidePrompt();
    for (const double up : {0.49, 0.27})
        addTouchHint(prompts_, at({0.48, up}));
}

void Bathroom::hidePrompt() {
    prompts_->removeAllChildren();
}

void Bathroom::choosePawsAt(Point world) {
    const Node* body = pet->piece(Pet::Piece::Body);
    if (!body->containsWorldPoint(world))
        return;
    hidePrompt();
    auto* shared = GameSharedService::getGameInstance();
    shared->showNailHint = false;
    shared->upperPawsChosen = body->toLocal(world).y > body->height() * 0.6f;
    shared->lowerPawsChosen = !shared->upperPawsChosen;
    director().replaceScene(OranmentNailScene::scene());
}
