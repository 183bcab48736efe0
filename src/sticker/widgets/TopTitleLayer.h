// The bar at the top of the book's scenes. It starts empty: the scene picks a layout, and wires the buttons.
// With `belowAd`, a layout makes room for the banner. A piece that the layout lacks is null.
#pragma once

#include "sticker/widgets/ProgressBar.h"
#include "toolkit/Build.h"
#include "toolkit/OutlinedSprite.h"

namespace Sticker {

inline constexpr ButtonPictures kCloseButton{"stickers/ui/ui_gb_1.png", "stickers/ui/ui_gb_2.png"};

class TopTitleLayer : public engine::Layer {
public:
    static TopTitleLayer* create() { return engine::make<TopTitleLayer>(); }

    /// The back button and the collection's progress.
    void startinit(bool belowAd, bool withoutLeftButton);
    /// For the album: the page number and the button to the overview.
    void phoneTitle(bool belowAd);
    /// For the overview: the progress, at the bottom of the window.
    void paperOverTiltle(bool) { progressCall(size().at(0.5, 0.05)); }

    void addLeftButton(bool belowAd);
    /// "3 / 19", with the service's page.
    void addPageNumber(bool belowAd, int pageCount);
    void progressCall(engine::Point position);
    void closebtn1() { closeButton1_ = addButton(this, kCloseButton, spot(0.15, 0.92, true)); }
    void closebtn2() { closeButton2_ = addButton(this, kCloseButton, spot(0.85, 0.92, true)); }

    void showPage(int page);
    /// Shows how many different stickers have been found by now.
    void refreshProgress();

    engine::ControlButton* getLeftBtn() const { return leftButton_; }
    engine::ControlButton* getCloseBtn1() const { return closeButton1_; }
    engine::ControlButton* getCloseBtn2() const { return closeButton2_; }
    engine::ControlButton* getSetupBtn() const { return setupButton_; }
    /// The outlined page number.
    vx::Sticker* getphoneStick2() const { return pageNumber_; }
    /// The count of stickers found.
    engine::Label* getLableAlts1() const { return found_; }
    ProgressBar* getProgressBar() const { return progress_; }

private:
    engine::Point spot(double across, double up, bool belowAd) const;

    engine::ControlButton* leftButton_ = nullptr;
    engine::ControlButton* closeButton1_ = nullptr;
    engine::ControlButton* closeButton2_ = nullptr;
    engine::ControlButton* setupButton_ = nullptr;
    vx::Sticker* pageNumber_ = nullptr;
    engine::Label* found_ = nullptr;
    ProgressBar* progress_ = nullptr;
};

} // namespace Sticker
