// Matching pairs: sixteen cards lie face down. The score starts at 60, and every mismatch costs a point.
#pragma once

#include "minigames/cards/MiniGameCardItem.h"
#include "minigames/frame/MiniGameLayer.h"
#include "toolkit/MiniGamePurchaseFinishedDelegate.h"

class MiniGameCardMemoryLayer : public MiniGameLayer, public MiniGamePurchaseFinishedDelegate {
public:
    static engine::Scene* scene() { return engine::make<MiniGameCardMemoryLayer>()->putInScene(); }
    MiniGameCardMemoryLayer();

    /// Offers an unlock for 300 of the games' money.
    void restMenu();
    void purchaseFinished(engine::Node*) override {}

private:
    void play() override;
    void select(MiniGameCardItem* card);
    void compare();
    bool isTurnOver() const;

    std::vector<MiniGameCardItem*> cards_;
    MiniGameCardItem* first_ = nullptr;
    MiniGameCardItem* second_ = nullptr;
};
