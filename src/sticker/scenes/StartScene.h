// The sticker book's front page, which the maps push. It scatters the unopened packages. With none left it
// counts down to a free one, offers one for a video, and leads to the shop.
#pragma once

#include "sticker/widgets/ButtonTitleLayer.h"
#include "sticker/widgets/TopTitleLayer.h"
#include "toolkit/WQIAPScene.h"

namespace Sticker {

class StartScene : public WQIAPScene {
public:
    static engine::Scene* scene();
    static StartScene* create() { return engine::make<StartScene>(); }

    /// A video that was watched to its end pays a super-rare package.
    void videoDismiss(int type) override;
    void backKeyPressed() override;

    /// For a music button and a home-screen button. The page as it is laid out has neither.
    void musicItemClick(engine::Control* item);
    void addToScreenClick();

protected:
    void init() override;
    void onEnter() override;

private:
    void initTitleSpr();

    // With packages.

    void initCard();
    void addCard(const std::string& picture, int rare, int numberInRarity, int slot);
    /// Makes the cards swell.
    void cradDongh();
    void cardbtnCall(engine::Node* card);
    void openingClosed();

    // Without.

    void initPlayBtn();
    /// Asks whether to watch a video.
    void queren();
    void WachVideoClick();
    /// Starts over with the package that has been paid.
    void video();

    void leftbtnCall();
    void albumCall();
    void stickersCall();
    void toMore();

    engine::Ref<engine::Layer> bottomLayer_ = engine::Layer::create();
    engine::Ref<engine::Layer> topLayer_ = engine::Layer::create();
    ButtonTitleLayer* bar_ = nullptr;
    TopTitleLayer* title_ = nullptr;
    engine::Menu* cards_ = nullptr;
    /// While some cards are hidden for lack of room: how many openings are left until they are dealt.
    int openingsToRebuild_ = 0;
};

} // namespace Sticker
