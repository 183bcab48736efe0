/*
 * Builds the rating prompt, reveals it on request and acts on the player's choice. A tap on a star
 * stores the selection and updates the pictures, and the vote button picks one of three courses
 * from it. Closing and remembering the vote are left to RatingBarService.
 */
#include "toolkit/RatingBarLayer.h"

#include "bridge/ZQSpread.h"
#include "engine/action/Actions.h"
#include "engine/widget/Dialog.h"
#include "toolkit/Build.h"
#include "toolkit/RatingBarService.h"

#include <fmt/core.h>

using namespace engine;

namespace vx {
namespace {

constexpr int kButtonPriority = -999999;

// Star 0 gives picture 2 and star 4 gives picture 6; picture 1 is used separately in the
// constructor.
std::string feedbackPictureFor(int star) {
    return fmt::format("rating/ui_wz_{}.png", star + 2);
}

} // namespace

RatingBarLayer::RatingBarLayer()
    : background_(addSprite(this, "rating/ui_dbt.png", kMiddle)),
      feedbackPicture_(addSprite(background_, feedbackPictureFor(0), fraction(0.5, 0.42))) {
    // At scale 0 the panel and everything on it stay unseen until showLayer grows it.
    background_->setScale(0);
    feedbackPicture_->setVisible(false);
    const ButtonOptions options{.priority = kButtonPriority, .zooms = true};
    addButton(background_, {"rating/ui_later_2.png"}, fraction(0.27, 0.22),
              {this, &RatingBarLayer::onClickClose}, options);
    addButton(background_, {"rating/ui_vote_1.png"}, fraction(0.7, 0.22), {this, &RatingBarLayer::onClickOk},
              options);
    addSprite(background_, "rating/ui_wz_1.png", fraction(0.5, 0.81));
    addStars();
    // The layer claims every touch, so it must rank after its own buttons and stars, or they would
    // get none.
    takeTouches(kButtonPriority + 1);
}

void RatingBarLayer::addStars() {
    auto* menu = addAt(background_, Menu::create(), fraction(0.5, 0.55));
    for (int star = 0; star < kStars; ++star) {
        auto* item = menu->addChild(
            MenuItem::create("rating/ui_xx.png", {}, {this, [this, star] { onClickStar(star); }}));
        // The filled star covers the empty one. None is hidden here, which agrees with the last
        // star being selected at first.
        filledStars_[star] = addSprite(item, "rating/ui_xxx.png", kMiddle);
    }
    menu->alignHorizontally(vx::scale * 9);
    menu->setTouchPriority(kButtonPriority);
}

void RatingBarLayer::showLayer() {
    // Both run at once: the panel bounces up to full size while the layer's own colour fades in
    // behind it.
    background_->run(eased(ease::bounceOut, scaleTo(0.3f, 1)));
    run(fadeTo(0.2f, 100));
}

void RatingBarLayer::onClickStar(int star) {
    if (std::exchange(selectedStar_, star) == star)
        return;
    // Star 2 shows the filled stars 0, 1 and 2, and hides 3 and 4.
    for (int each = 0; each < kStars; ++each)
        filledStars_[each]->setVisible(each <= star);
    feedbackPicture_->setPicture(feedbackPictureFor(star));
    feedbackPicture_->setVisible(true);
}

void RatingBarLayer::onClickClose() {
    ZQSpread::flurryLogEventForApp("RD_LaterBtnClickOnReviewDialog");
    RatingBarService::closeRating();
}

void RatingBarLayer::onClickOk() {
    RatingBarService::closeRating();
    // From index to count: index 2 is three stars.
    const int stars = selectedStar_ + 1;
    // This course does not mark the app as rated, so isNotNow answers as before.
    if (stars < 3) {
        ZQSpread::sendRatingEmail();
    } else if (stars == 3) {
        RatingBarService::markRated();
        ZQSpread::flurryLogEventForApp("RD_ThirdStarsRecived");
        Dialog::showMessage("Thank You!",
                            fmt::format("Thanks for you feedback on {}!", ZQSpread::getAppName()));
    } else {
        RatingBarService::markRated();
        ZQSpread::gotoRateApp();
        ZQSpread::flurryLogEventForApp("RD_HighStarGotoAppStore");
    }
    // Logged for every vote, after any event of the course taken.
    ZQSpread::flurryLogEventForApp("RD_VoteBtnClickOnReviewDialog");
}

} // namespace vx
