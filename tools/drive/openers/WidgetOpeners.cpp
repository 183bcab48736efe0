// The toolkit's general widgets, each with a small owner to feed it.
#include "bridge/AppConfig.h"
#include "drive/Opener.h"
#include "drive/Package.h"
#include "drive/RecordingHost.h"
#include "engine/widget/WidgetButton.h"
#include "toolkit/BaseLayer.h"
#include "toolkit/BeverageContainerSprite.h"
#include "toolkit/FriendGameAdService.h"
#include "toolkit/ListScrollView.h"
#include "toolkit/VXMessageSprite.h"
#include "toolkit/VXTouchableButton.h"
#include "toolkit/WQAlertView.h"
#include "toolkit/WQMenuLockItemImage.h"
#include "toolkit/WQScrollView.h"
#include "toolkit/WQShopView.h"

#include <fmt/core.h>

using namespace engine;

namespace drive {
namespace {

// The number of different toy pictures, which are numbered from 1. The grid and the list use it as
// their count too, which shows each toy once.
constexpr int kToyCount = 17;
constexpr Size kToyCell{105, 102};

std::string toy(int index) {
    // Indexes start at 0 and wrap around: 0 gives toy_1.png, 16 gives toy_17.png, and 17 gives
    // toy_1.png again. The index must not be negative, as -1 would give toy_0.png.
    return sample(fmt::format("toy_{}.png", index % kToyCount + 1));
}

/// Fills the grid once its scene runs. A tapped toy turns a little.
class ToyGrid : public Node, public WQScrollViewDelegate {
public:
    explicit ToyGrid(int count) : count_(count) {}

    // The scroll view asks its delegate for the count, the columns and the cell size, so the
    // layout can be changed here without touching the view.
    int numberOfCellInScrollView(WQScrollView*) override { return count_; }
    int numberOfCellInARow(WQScrollView*) override { return 3; }
    Size sizeOfCellInScrollView(WQScrollView*) override { return kToyCell; }
    MenuItem* itemInScrollViewAtIndex(WQScrollView*, int index) override {
        // The rotation is set and not added to, so a second tap on the same toy changes nothing.
        return MenuItem::create(toy(index), {}, {this, [](Node* item) { item->setRotation(5); }});
    }
    void clickCloseButtonScrollView() override {}

private:
    // The popup waits for the end of the transition, when the scene that holds this node is
    // running.
    void onTransitionFinished() override { WQScrollView::showPopupScrollViewWithDelegate(this); }

    int count_;
};

class ToyList : public Node, public vx::ListScrollViewInterface {
public:
    // The count is stored before the list is created in the body, so the list may already ask this
    // object for its items at that point. The overrides below work there, since the object is a
    // `ToyList` by then.
    explicit ToyList(int count) : count_(count) {
        addChild(vx::ListScrollView::showListScrollView(this, windowSize()));
    }

    int numberOfItems(vx::ListScrollView*) override { return count_; }
    int numberOfItemsInRow(vx::ListScrollView*) override { return 3; }
    Margins marginsOfList(vx::ListScrollView*) override { return {10, 20}; }
    Size sizeOfItem(vx::ListScrollView*) override { return kToyCell; }
    Widget* itemAtIndex(vx::ListScrollView* list, int index) override {
        // The item is added to the list's content here and then returned, whereas the grid returns
        // items that it has not added anywhere.
        return list->content()->addChild(WidgetButton::create(toy(index)));
    }

private:
    int count_;
};

/// Pours orange juice, mixes berry juice in, drinks it all, and starts again.
class JuiceBar : public Node, public BeverageContainerSpriteDelegate {
public:
    JuiceBar()
        : cup_(
              addAt(this, BeverageContainerSprite::createBeverage(), windowSize().center() - Point{60, 80})) {
        // The delegate and the pictures are set before the first `pour`, because the whole cycle
        // is driven by the calls that the cup makes to its delegate.
        cup_->setDelegate(this);
        cup_->setContainer(sample("glass.png"));
        cup_->setStencil(sample("glass_stencil.png"));
        // Needed for the berry juice, which is poured on top of the orange juice as a second
        // beverage.
        cup_->setHasTwoBeverages(true);
        cup_->setFillDistance(55);
        // Added after the cup, so this glass is drawn over the juice.
        addSprite(this, sample("glass.png"), windowSize().center());
        pour();
    }

    // The first step of the cycle after `pour`: when the orange juice is half finished, the berry
    // juice is set as the second beverage and starts to fill. The end of that filling leads to
    // `secondBeverageFillFinished`.
    void firstBeverageHalfFinished() override {
        cup_->setBeverage(kEmpty, sample("berry_juice.png"), true);
        cup_->startFillSecendBeverageInContainer();
    }
    void secondBeverageFillFinished() override {
        // The full glass stands for two seconds before the drinking starts. The end of the
        // drinking calls `drinkingFinished`, which pours again, so the cycle runs for as long as
        // the node lives.
        scheduleOnce("drink", 2, {cup_, &BeverageContainerSprite::startDrinkingAction});
    }
    void drinkingFinished() override { pour(); }
    // These two calls need no answer, as the other three carry the cycle.
    void beverageFillFinished() override {}
    void beverageHalfStopped() override {}

private:
    // The level from which both juices start to rise.
    static constexpr float kEmpty = -70;

    void pour() {
        // The beverage is set anew in each round, since the glass was drunk empty in the last one.
        // The `false` marks it as the first beverage; the berry juice passes `true`.
        cup_->setBeverage(kEmpty, sample("orange_juice.png"), false);
        cup_->startFillFirstBeverageInContainer();
        cup_->startBubbleFloatAction();
    }

    // A plain pointer to a child of this node; the node tree keeps the cup alive.
    BeverageContainerSprite* cup_;
};

// Works for a panel type with a static `spriteWithFileName`. It returns the panel, so that the
// caller can still set its text.
template <class Panel>
Panel* showPanel(std::string_view picture) {
    // The panel is a child of a blocking layer, which lies between it and the scene and keeps
    // touches from what is below.
    return addAt(showWidget()->addChild(WQUI::WQPopLayer::createBlocking(120)),
                 Panel::spriteWithFileName(picture), kMiddle);
}

/// A toy on each of the six pinned layers.
void openBaseLayer(int) {
    auto* base = make<vx::BaseLayer>();
    base->setBackground("ui_tcbg.jpg");
    base->initAdLayer();
    // Runs on through all the calls of `addToy`, so the layers get toy_1.png to toy_6.png in the
    // order of the calls.
    int count = 0;
    const auto addToy = [&](Node* layer, Point side) {
        // The same side gives the point on the screen and is handed on to the sprite, so each toy
        // is placed by its matching corner or edge.
        addSprite(layer, toy(count++), vx::size.at(side.x, side.y), 0, side);
    };
    addToy(base->scaleOnLeftTop(1, {}), anchor::topLeft);
    addToy(base->scaleOnMiddleTop(1, {}), anchor::top);
    addToy(base->scaleOnRightTop(1, {}), anchor::topRight);
    addToy(base->scaleOnLeftBottom(1, {}), anchor::bottomLeft);
    addToy(base->scaleOnMiddleBottom(1, {}), anchor::bottom);
    addToy(base->scaleOnRightBottom(1, {}), anchor::bottomRight);
    // The layer is shown only after it is complete.
    showWidget(base);
}

/// A tap locks the toy, which turns grey, or unlocks it.
void openLockItem(int) {
    Scene* scene = showWidget();
    const auto toggle = [](Node* tapped) {
        // The cast is unchecked; it holds because this action is given only to the lock item
        // below.
        auto* item = static_cast<WQMenuLockItemImage*>(tapped);
        item->locked = !item->locked;
        // The colour follows the new state, so it has to be set after the flag is flipped.
        item->setColor(item->locked ? Color{166, 166, 166} : colors::white);
    };
    addAt(scene, Menu::create({WQMenuLockItemImage::createLockItem(toy(0), toy(0), toy(0), {scene, toggle})}),
          kMiddle);
}

void openFriendGameAd(int gameType) {
    showWidget();
    // The cast holds only while the current host is a `RecordingHost`, which lets the answers of
    // the Java side be set from here.
    auto* host = static_cast<RecordingHost*>(JavaHost::current);
    // Both answers and the flag must be in place before `showAD`, which would otherwise be asked
    // to show an ad without knowing that there is one.
    host->answer("isFriendGamesHasAd", true);
    host->answer("getCurrentFriendGamesType", gameType);
    AppConfig::getInstance()->setIsFriendGame(true);
    make<vx::FriendGameAdService>()->showAD(true, vx::FriendGameAdService::ADPosition::LeftMiddle);
}

} // namespace

// For the two scroll views the number is how many toys they hold, and for `FriendGameAdLayer` the
// type of game. The plain lambdas with an unnamed parameter ignore it.
Openers widgetOpeners() {
    return {
        {"WQScrollView", [](int count) { showWidget(make<ToyGrid>(count)); }, kToyCount},
        {"ListScrollView", [](int count) { showWidget(make<ToyList>(count)); }, kToyCount},
        {"VXMessageSprite",
         [](int) {
             addAt(showWidget(),
                   VXMessageSprite::spriteWithImageAndText(sample("message.png"), "Save and share"), kMiddle)
                 ->fadeIn();
         }},
        {"WQAlertView",
         [](int) {
             showPanel<WQAlertView>(sample("alert.png"))
                 ->setTextMessage("This toy is still locked. Would you like to play with it?");
         }},
        {"WQShopView", [](int) { showPanel<WQShopView>(sample("shop.png")); }},
        {"WQMenuLockItemImage", openLockItem},
        {"BaseLayer", openBaseLayer},
        {"VXTouchableButton",
         [](int) { addAt(showWidget(), vx::VXTouchableButton::create(toy(0)), kMiddle); }},
        {"FriendGameAdLayer", openFriendGameAd},
        {"BeverageContainerSprite", [](int) { showWidget(make<JuiceBar>()); }},
    };
}

} // namespace drive
