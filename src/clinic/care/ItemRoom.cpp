/*
 * Fills a paged bar with the chosen group's items, puts locks on some of them and keeps track of
 * which groups have been used. A group button sets the current group and reloads the bar, which
 * then asks back for each item by index. The item's tag carries that index to the unlock offer,
 * whose answer is kept either for this visit or for good. Whether the bar is enabled doubles as
 * the record of whether the menu is in view.
 */
#include "clinic/care/ItemRoom.h"

#include "clinic/bars/TitleBar.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 100;
constexpr float kWidth = kSizeDevice.width;

} // namespace

ItemRoom::ItemRoom(const Setting& setting, const Layout& layout)
    : PlayRoom(setting), layout_(layout),
      seat_(addSprite(this, layout.seat, {kWidth / 2, 0}, 1, anchor::bottom)) {
    seat_->setScale(0.9f);
    addBar();
    addGroupButtons();
}

void ItemRoom::init() {
    PlayRoom::init();
    // Filling the bar calls itemsOf, which is pure virtual here, so it cannot be done in the
    // constructor.
    loadAllDressItems(0);
}

void ItemRoom::addBar() {
    auto* holder = addAt(this, Node::create(), {kWidth / 2, 0}, kMenuZ);
    auto* frame = addSprite(holder, "new/ui/ui_dt_zm.jpg", {});
    holder->setSize(frame->size());
    holder->setAnchor({0.5, layout_.barSink});
    frame->setPosition(frame->size().at(0.5, 0.3));

    const Point middle = frame->size().at(0.5, 0.42);
    // bar_ is still null at this point, because its width depends on the arrows. The handlers read
    // it when tapped.
    auto* left = addButton(holder, {"new/ui/ui_jtz_1.png"}, middle, {this, [this] { bar_->showPreItem(); }},
                           {.zooms = true});
    auto* right = addButton(holder, {"new/ui/ui_jty_1.png"}, middle, {this, [this] { bar_->showNextItem(); }},
                            {.zooms = true});
    // Both arrows are made at the middle and then pushed out to the edges of the design width; the
    // bar takes the room between them.
    left->setX(middle.x - (kWidth - left->width()) / 2);
    right->setX(middle.x + (kWidth - right->width()) / 2);
    arrows_ = {left, right};

    bar_ = addAt(
        holder,
        ItemsBarSprite::createWithSize({kWidth - left->width() - right->width(), frame->height() * 0.84}),
        middle);
    bar_->setDelegate(this);
    bar_->setScrollType(ItemsBarSprite::ScrollType::Page);
    addDropBadge(this, {kWidth - 60, bar_->height() * 1.3}, kMenuZ - 1);
}

void ItemRoom::addGroupButtons() {
    for (int group = 0; group < kGroups; ++group) {
        const auto choose = [this, group] {
            // Taps are ignored while the menu is out of view or still sliding away.
            if (isMenuIn())
                loadAllDressItems(group);
        };
        auto* button = addButton(this, {layout_.groupPictures[group]}, kSizeDevice.at(0.15, 0.5),
                                 {this, choose}, {.z = kMenuZ});
        // With a groupRise of 1.5, the four buttons sit 1.5, 0.5, -0.5 and -1.5 button heights
        // from the middle.
        button->setY(button->y() + (layout_.groupRise - static_cast<float>(group)) * button->height());
        groupButtons_.push_back(button);
    }
}

void ItemRoom::loadAllDressItems(int group) {
    // Set before the reload, since itemsBarItemAtIndex reads it to choose the catalogue.
    group_ = group;
    bar_->removeAllChildren(); // A page that is still shrinking away belongs to the last group.
    bar_->setAllItemsCount(static_cast<int>(itemsOf(group).size()));
    bar_->setCurrentIndex(0);
    bar_->reloadData();
}

Node* ItemRoom::itemsBarItemAtIndex(ItemsBarSprite*, int index) {
    Node* item = createItem(itemsOf(group_)[index]);
    item->setTag(index);
    if (isLocked(index))
        addLockBadge(item, 0.3f)->setScale(layout_.badgeScale);
    return item;
}

bool ItemRoom::isLocked(int index) const {
    // Indices 0, 3, 6 and so on are free; the others need an unlock of either kind.
    return index % 3 != 0 && !unlockedForVisit_.contains({group_, index}) &&
           !isUnlockedForGood(group_, index);
}

bool ItemRoom::offersUnlock(Node* item) {
    const int index = item->tag();
    if (!isLocked(index))
        return false;
    // The answer comes later. The group is copied because another may be chosen by then, and the
    // item is held weakly because a reload may have removed it.
    const auto unlock = [this, group = group_, index, item = Weak(item)](Unlock how) {
        if (how == Unlock::ForGood)
            unlockForGood(group, index);
        else
            unlockedForVisit_.emplace(group, index);
        if (item)
            item->removeChildByTag(kLockBadgeTag);
    };
    unlockFlow().offer(itemsOf(group_)[index].barIcon, {this, unlock}, {bar_, &ItemsBarSprite::reloadData1});
    return true;
}

void ItemRoom::setMenuIn(bool in) {
    for (auto* button : groupButtons_) {
        // Without this a slide in the other direction could still be pulling at the button.
        button->stopAllActions();
        button->run(moveTo(0.3f, {kWidth * (in ? 0.1 : -0.2), button->y()}));
    }
    bar_->setEnabled(in);
    for (auto* arrow : arrows_)
        arrow->setEnabled(in);
}

void ItemRoom::bookPlayAnimation(int group) {
    // A group counts once, so the next button comes in only on the call that completes the four.
    if (used_[group])
        return;
    markUsed(group);
    if (std::ranges::count(used_, true) == kGroups)
        titleBar()->showRightButtonAnimated();
}
