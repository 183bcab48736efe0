// The album. It shows one page at a time; the arrows or a swipe slide the next one in. Each page that is left
// is saved as a thumbnail for the overview.
#pragma once

#include "sticker/widgets/TopTitleLayer.h"
#include "toolkit/WQIAPScene.h"

namespace Sticker {

class STKGalleryScene : public WQIAPScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(create()); }
    static STKGalleryScene* create() { return engine::make<STKGalleryScene>(); }

    /// The name of a page's thumbnail in the save folder.
    static std::string thumbnailName(int page);

protected:
    void init() override;
    void onEnter() override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

private:
    void initBtn();
    /// A layer with the current page's picture and stickers.
    engine::Node* initLook();
    void initStickers(engine::Node* layer, int page);

    void leftbtnClick() { turnPage(-1); }
    void rightbtnClick() { turnPage(1); }
    void turnPage(int step);
    /// Slides the current page in, from the right for a step of 1 and from the left for -1.
    void convertBackground(int step);
    /// The turn has ended.
    void xiangguan();
    /// Saves the current page's thumbnail.
    void visitPhoto() const;

    void leftbtnCall();
    /// To the front page.
    void statrCall();
    void stickersCall();
    /// To the overview.
    void setUpCall();

    int page_ = 0; ///< 0 in a book without pages.
    engine::Node* front_ = nullptr;
    engine::Node* leaving_ = nullptr; ///< During a turn.
    engine::Menu* arrows_ = nullptr;
    TopTitleLayer* title_ = nullptr;
};

} // namespace Sticker
