// The feeding and toy room. Bottles and biscuits are dragged to the pet's mouth and toys to its paws; a
// cradle is tapped, and then rocked by a shake. One item is in use at a time, and the bar is out until it is
// home.
#pragma once

#include "clinic/care/Cradle.h"
#include "clinic/care/ItemRoom.h"
#include "toolkit/VXShakeAccelerateSprite.h"
#include "toolkit/VXTouchableSprite.h"

class VQ_BabyCare : public ItemRoom,
                    public VXTouchableSpriteDelegate,
                    public VXShakeAccelerateSpriteDelegate {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<VQ_BabyCare>()); }
    VQ_BabyCare();

private:
    std::vector<CatalogueItem> itemsOf(int group) const override;
    bool isUnlockedForGood(int group, int index) const override;
    void unlockForGood(int group, int index) override;
    engine::Node* createItem(const CatalogueItem& item) override;
    void showDisplayScene() override;

    void didStartMovingSprite(VXTouchableSprite* item) override;
    void didMoveSprite(VXTouchableSprite* item) override;
    void didEndMovingSprite(VXTouchableSprite* item) override;
    void startOrResumeShakeOutFlour(VXShakeAccelerateSprite* sensor) override;

    void feedBottle(VXTouchableSprite* bottle);
    void babySuckle(engine::Node* bottle);
    void giveToy(engine::Node* toy);
    void feedBiscuit(engine::Node* biscuit);
    void chooseCradle(int index);

    Care::Type type() const { return Care::Type{group()}; }
    std::string pictureOf(const engine::Node* item) const {
        return itemsOf(group())[item->tag()].itemPicture;
    }
    /// A point of the pet: so many of the face's widths right of its top-left corner, and heights below it.
    engine::Point atFace(double across, double down) const;
    engine::Rect mouthArea(double across, double down) const;
    engine::Point placeOnPet(const engine::Node* item) const { return pet_->toLocal(item->worldPosition()); }
    engine::Point placeInBar(engine::Point onPet) const { return bar()->toLocal(pet_->toWorld(onPet)); }
    /// Where a bottle is held just now, in the bar.
    engine::Point drinkingPlace() const;
    engine::Action goHome() const;
    /// Lets the item be touched again.
    void FeedEnable(engine::Node* item);
    void missed(engine::Node* item);

    NurseryPet* pet_;
    Cradle cradle_;
    engine::Sprite* toy_;
    engine::Sprite* toyHint_;
    VXShakeAccelerateSprite* sensor_;
    engine::Weak<engine::Node> shakeHint_;
    engine::Point home_; ///< Of the item in use.
};
