// The full-screen coin shop: a video that pays coins, and the way to the mini games. It is pushed, and pops
// itself.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/widget/TableView.h"
#include "toolkit/WQIAPScene.h"

class BuyCoinsScene : public WQIAPScene, public engine::TableViewDataSource {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<BuyCoinsScene>()); }
    BuyCoinsScene();

    void backKeyPressed() override { closeButton(); }
    /// Catches up with a reward that came from elsewhere.
    void showFbFinishedPopLayer();

    int numberOfRows(engine::TableView*) override;
    engine::Size sizeOfRow(engine::TableView*) override { return {width(), 70}; }
    engine::Node* rowAtIndex(engine::TableView* table, int index, engine::Node* previous) override;

protected:
    void onEnter() override;
    void videoDismissNext(int type) override;
    void popLayerClose() override;

private:
    void addCoinBar();
    void showCoins(int coins);
    /// Counts from the number shown to the balance.
    void countUp();

    void buyCoinsCallback(engine::Node* button);
    void showNoVideoWarning();
    void buyPopLayerClose();
    void closeButton();

    engine::TableView* table_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    int shownCoins_ = 0;
};
