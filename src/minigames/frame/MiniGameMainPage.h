// The selection page: a grid of the games under the balance. Callers push it. After a game, a gem flies from
// its cell and the balance counts up.
#pragma once

#include "minigames/frame/MiniGameScrollView.h"
#include "minigames/frame/MiniGameUi.h"

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    static engine::Scene* scene();
    explicit MiniGameMainPage(engine::Node* top);

    int numberOfCellInScrollView(MiniGameScrollView*) override;
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView*, int index) override;

private:
    void onEnter() override;
    void choose(engine::Node* cell);
    void close();

    void flyIn();
    void countUp();
    void stopCounting();

    engine::Node* top_;
    engine::MenuItem* closeButton_;
    MiniGameImageLabelSprite* balanceLabel_;
    std::vector<engine::Weak<engine::Node>> cells_;

    int shownBalance_;
    int countStep_ = 1;
    engine::Point gemAim_;
    engine::Weak<engine::Sprite> gem_;
};
