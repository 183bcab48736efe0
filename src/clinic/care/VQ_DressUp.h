// The dress-up room: a tap on an item puts it on the pet, which also answers to being touched.
#pragma once

#include "clinic/care/ItemRoom.h"
#include "clinic/pet/DressUpPet.h"

class VQ_DressUp : public ItemRoom {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<VQ_DressUp>()); }
    VQ_DressUp();

    /// Plays the sound of dyeing, now and every second.
    void playRanFaMusic();

private:
    std::vector<CatalogueItem> itemsOf(int group) const override;
    bool isUnlockedForGood(int group, int index) const override;
    void unlockForGood(int group, int index) override;
    engine::Node* createItem(const CatalogueItem& item) override;

    void putOn(engine::Node* item);
    /// Invites a touch on a piece of the pet, `down` of the way from its top.
    void showPrompt(Pet::Piece piece, float down);
    bool touchBegan(const engine::Touch& touch) override;
    void showDisplayScene() override;

    DressUpPet* pet_;
    std::array<engine::Sprite*, kGroups> worn_{};
    engine::Node* prompts_;
    bool starsShown_ = false;
};
