// All pages of the album as thumbnails. A tap chooses one, and the album opens on it.
#pragma once

#include "engine/widget/WidgetButton.h"
#include "sticker/widgets/STKPopSrcollView.h"
#include "sticker/widgets/TopTitleLayer.h"

namespace Sticker {

class STKPaperOverview : public engine::Layer, public FixedGrid {
public:
    static engine::Scene* scene();
    static STKPaperOverview* create() { return engine::make<STKPaperOverview>(); }
    STKPaperOverview();

    engine::Node* nodeInScrollViewAtIndex(STKPopSrcollView* view, int index) override;

protected:
    void init() override;
    void onEnter() override;

private:
    void selectCellInScrollItemMenuCallFunc(engine::WidgetButton* cell, engine::WidgetEvent event);
    /// To the album, after a moment and at once.
    void Mopub();
    void startbtnCall();

    TopTitleLayer* title_ = nullptr;
    engine::Control* selected_ = nullptr;
};

} // namespace Sticker
