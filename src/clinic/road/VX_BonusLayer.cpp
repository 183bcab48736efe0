/*
 * Lets the player open one of three boxes, pays the coins at the tap and then plays out the
 * result. `InitBox` slides the boxes in, `OpenBox` settles the reward, and `boxOpenEnd` and
 * `addCoinsMoveEnd` follow as the last steps of the animations before them. `reward_` links these
 * steps. At the end the other two boxes show what they held, and the layer removes itself.
 */
#include "clinic/road/VX_BonusLayer.h"

#include "bridge/ZQAD.h"
#include "clinic/road/BonusTimer.h"
#include "engine/action/Actions.h"
#include "engine/core/Notices.h"
#include "engine/core/Random.h"
#include "state/CoinService.h"
#include "toolkit/Build.h"
#include "toolkit/VXImageLabelSprite.h"
#include "toolkit/WQPopLayer.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kClosedBox = "new/ui/box1.png";
constexpr int kBoxCount = 3;
constexpr float kBoxScale = 0.6f;

/// For 10, 30 or 50 coins.
std::string openBoxPicture(int reward) {
    // The division drops the remainder: 10 gives box2, 30 gives box3 and 50 gives box4.
    return fmt::format("new/ui/box{}.png", 2 + reward / 20);
}

} // namespace

VX_BonusLayer::VX_BonusLayer() : boxLayer_(addPinnedLayer(this, anchor::bottom, 1)) {
    ZQAD::showAD(false, true, 0);
    addChild(WQUI::WQPopLayer::createBlocking())->addChild(ColorLayer::create())->run(fadeTo(0.3f, 150));
    addSprite(boxLayer_, "new/ui/sbox.png", kSizeDevice.at(0.5, 0.76));
    boxLayer_->setScale(0.3f);
    boxLayer_->run(scaleTo(0.3f, 1));
    InitBox();
}

void VX_BonusLayer::InitBox() {
    for (int i = 0; i < kBoxCount; ++i) {
        // The three boxes stand at 0.25, 0.5 and 0.75 of the width.
        boxes_.push_back(addMenuButton(boxLayer_, {kClosedBox}, kSizeDevice.at((i + 1) * 0.25, 0.3),
                                       {this, &VX_BonusLayer::OpenBox}));
        boxes_.back()->setScale(kBoxScale);
    }
    enableBoxes(false);

    // The resting place must be read before the layer is moved below the window, as the slide ends
    // there.
    const Point home = boxLayer_->position();
    boxLayer_->setY(-kSizeDevice.height);
    boxLayer_->run(sequence(moveTo(0.5f, home), call(this, [this] { enableBoxes(true); })));
}

void VX_BonusLayer::enableBoxes(bool enabled) {
    for (MenuItem* box : boxes_)
        box->setEnabled(enabled);
}

void VX_BonusLayer::OpenBox(Node* chosen) {
    // All boxes are locked first, so that a second tap can't take another reward.
    enableBoxes(false);
    chosen->setVisible(false);
    // Leaves exactly two boxes, which `addCoinsMoveEnd` reaches by index.
    std::erase(boxes_, chosen);

    // The coins are saved together with the used-up bonus, long before the box shows them.
    reward_ = bonus::reward(bonus::timesTaken(), 1 + rng::below(100));
    CoinService::instance()->addCoins(reward_);
    bonus::CountDownAgain();

    // A plain sprite takes over from the hidden button, at the same place and scale, and plays the
    // opening.
    auto* opened = addSprite(boxLayer_, kClosedBox, chosen->position());
    opened->setScale(kBoxScale);
    opened->run(sequence(together(moveTo(0.5f, kSizeDevice.center()), scaleTo(0.5f, 1)), delay(0.2f),
                         animate({std::string(kClosedBox), openBoxPicture(reward_)}, 0.2f),
                         call(this, &VX_BonusLayer::boxOpenEnd)));
}

void VX_BonusLayer::boxOpenEnd(Node* openedBox) {
    auto* glow = addSprite(openedBox, "new/ui/guang.png", kMiddle);
    glow->setOpacity(30);
    glow->run(forever(rotateBy(2, 360)));

    auto* plus = addSprite(boxLayer_, "new/ui/jia.png", openedBox->position() - Point{10, 0});
    auto* coin = addSprite(plus, "new/ui/jb.png", {plus->width() - 8, plus->height() / 2}, 0, anchor::left);
    auto* amount = addAt(plus, VXImageLabelSprite::node(), coin->position() + Point{coin->width() - 10, 0});
    amount->setAnchorPoint(anchor::left);
    amount->mapDigits("new/ui/{}.png");
    amount->setTextWithSpace(std::to_string(reward_), -4, Align::Left);

    const Point above{kSizeDevice.width / 2 - 25,
                      openedBox->y() + openedBox->height() / 2 + amount->height() / 2};
    plus->setScale(0);
    plus->run(sequence(together(moveTo(0.5f, above), scaleTo(0.5f, 1)), delay(0.3f),
                       call(this, &VX_BonusLayer::addCoinsMoveEnd)));
}

void VX_BonusLayer::addCoinsMoveEnd() {
    // Posted only now, so that observers refresh after the coins have been shown, though they were
    // added at the tap.
    notices().post(bonus::kRefreshNotice);

    std::vector missed{10, 30, 50};
    // Takes out the amount that was won: after 30, the values 10 and 50 remain. A random index
    // decides which box shows which.
    std::erase(missed, reward_);
    const int first = rng::next31() % 2;
    // The boxes have been disabled since the tap, so it is their disabled look that must change.
    boxes_[0]->setPicture(Look::Disabled, openBoxPicture(missed[first]));
    boxes_[1]->setPicture(Look::Disabled, openBoxPicture(missed[1 - first]));

    boxLayer_->run(
        sequence(delay(2), moveTo(0.5f, {0, kSizeDevice.height}), call(this, &Node::removeFromParent)));
}
