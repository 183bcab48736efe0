// The shop, which sells super-rare packages for coins. Too few coins bring up the offer of a video.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/widget/WidgetButton.h"
#include "sticker/widgets/STKPopSrcollView.h"
#include "toolkit/WQIAPScene.h"

namespace Sticker {

class STKMoreScene : public WQIAPScene, public FixedGrid {
public:
    static engine::Scene* scene();
    static STKMoreScene* create() { return engine::make<STKMoreScene>(); }
    STKMoreScene();

    /// An offer's packages and its words, by its picture number.
    static std::string offerPicture(int number);
    static std::string offerCaption(int number);

    engine::Node* nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) override;
    /// The balance.
    engine::Label* getDiamondlable() const { return balance_; }

protected:
    void init() override;
    void onEnter() override;
    void onExit() override;

private:
    void addBalanceBar();
    void refreshCostCoins();
    /// Buys the offer whose index is the button's tag.
    void selectCoinCellInScrollItemMenuCallFunc(engine::Node* button);
    /// The same at its price in diamonds, for that cost mode.
    void selectCellInScrollItemMenuCallFunc(engine::Node* button);
    void buy(int index, int price);
    void coinAddbtnCall();
    void WachVideoClick();
    /// To the front page, after a moment and at once.
    void Mopub();
    void closeBtnCall();

    engine::Label* balance_ = nullptr;
};

} // namespace Sticker
