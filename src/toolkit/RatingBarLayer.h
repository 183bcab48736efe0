// The rating prompt. One or two stars open a feedback e-mail, three thank the player, and four or five open
// the store's page.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>

namespace vx {

class RatingBarLayer : public engine::ColorLayer {
public:
    static RatingBarLayer* create() { return engine::make<RatingBarLayer>(); }
    RatingBarLayer();

    /// Until this it is unseen, and yet takes every touch.
    void showLayer();

protected:
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    static constexpr int kStars = 5;

    void addStars();
    void onClickStar(int star);
    void onClickClose();
    void onClickOk();

    engine::Sprite* background_;
    engine::Sprite* feedbackPicture_;
    std::array<engine::Sprite*, kStars> filledStars_{};
    int selectedStar_ = kStars - 1; ///< From 0.
};

} // namespace vx
