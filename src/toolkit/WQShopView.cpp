#include "toolkit/WQShopView.h"

#include "toolkit/Build.h"

using namespace engine;

WQShopView::WQShopView(std::string_view picture) : PopInPanel(picture) {
    addMenuButton(this, {"ui_fh_btn.png", "ui_fh_btn1.png"}, fraction(0.5, 1.f / 9),
                  {this, &WQShopView::closeMenu});
    auto* offer = addMenuButton(this, {"ui_jq_btn.png", "ui_jq_btn1.png"}, fraction(0.5, 3.f / 5));
    auto* caption =
        addLabel(offer, "Get Free Coins", {.size = 18, .font = "MarkerFelt-Thin", .align = Align::Left},
                 {255, 255, 162}, fraction(0.25, 0.5));
    caption->setAnchor(anchor::left);
    // Our typeface is too wide for the caption's 100 x 20 box, where it would wrap and lose its last word, so
    // the caption shrinks to fill the box instead.
    caption->setScale(std::min(1.f, fitScale(caption->size(), {100, 20})));
}
