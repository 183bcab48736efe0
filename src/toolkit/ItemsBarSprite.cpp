/*
 * Shows a window of `perPage_` items out of a list of `count_`, starting at `first_`, and animates
 * it as it scrolls or loses an item. The delegate supplies the item nodes by index, and `items_`
 * holds the ones now on the bar in slot order. Items on their way out leave `items_` at once,
 * though they stay on screen until they have shrunk, so the slot lookups no longer find them.
 */
#include "toolkit/ItemsBarSprite.h"

#include "engine/action/Actions.h"
#include "toolkit/TouchPriority.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
/// Between one item and the next, when a page turns.
constexpr float kStaggerSeconds = 0.17f;

void shrinkAway(Node* item, float wait) {
    item->run(sequence(delay(wait), scaleTo(kPopSeconds, 0), removeSelf()));
}

// The item keeps its slot unseen until `wait` is over. Earlier actions are stopped because they
// could fight over its scale or visibility.
Node* popUp(Node* item, float wait) {
    item->setVisible(false);
    item->setScale(0);
    item->stopAllActions();
    item->run(sequence(delay(wait), show(), scaleTo(kPopSeconds, 1)));
    return item;
}

} // namespace

ItemsBarSprite::ItemsBarSprite(Size size) {
    setIgnoresAnchor(false);
    setAnchor(anchor::center);
    setSize(size);
    takeTouches(priority::kPrompt);
}

bool ItemsBarSprite::touchBegan(const Touch& touch) {
    // While the bar is disabled it claims touches inside its bounds; otherwise it lets them pass.
    return !enabled_ && boundingBox().contains(toParent(touch.location));
}

void ItemsBarSprite::reloadData() {
    for (Node* item : std::exchange(items_, {}))
        item->removeFromParent();
    if (!delegate_)
        return;
    // A list shorter than a page fills only the first slots, so no item appears twice.
    for (int slot = 0; slot < std::min(perPage_, count_); ++slot)
        items_.push_back(addItem(first_ + slot, slot));
}

void ItemsBarSprite::reloadData1() {
    for (Node* item : items_)
        item->setTouchEnabled(true);
}

void ItemsBarSprite::scroll(int direction) {
    // With fewer items than slots everything is in view already, and wrapping would show
    // duplicates.
    if (!delegate_ || items_.empty() || count_ < perPage_)
        return;
    if (scrollType_ == ScrollType::Page)
        turnPage(direction);
    else
        shiftByOne(direction);
}

void ItemsBarSprite::turnPage(int direction) {
    first_ = wrapped(first_ + direction * perPage_);
    const auto leaving = std::exchange(items_, {});
    // The slots are made first because a backward turn fills them from the last to the first.
    items_.resize(perPage_);
    for (int turn = 0; turn < perPage_; ++turn) {
        const int slot = direction > 0 ? turn : perPage_ - 1 - turn;
        // The new page waits until the old one has begun to leave. With four slots, the old items
        // start shrinking at 0, 0.17, 0.34 and 0.51 s and the new ones pop up from 0.68 s on.
        // Going backward, both run from the last slot.
        items_[slot] = popUp(addItem(first_ + slot, slot), (perPage_ + turn) * kStaggerSeconds);
    }
    for (int slot = 0; slot < std::ssize(leaving); ++slot)
        shrinkAway(leaving[slot], (direction > 0 ? slot : std::ssize(leaving) - 1 - slot) * kStaggerSeconds);
}

void ItemsBarSprite::shiftByOne(int direction) {
    first_ = wrapped(first_ + direction);
    const bool forward = direction > 0;
    const auto leaving = forward ? items_.begin() : items_.end() - 1;
    shrinkAway(*leaving, 0);
    items_.erase(leaving);
    // After the erase, going forward, each item's place is its new slot. Going backward, slot 0
    // must be freed, so each moves one further.
    for (int place = 0; place < std::ssize(items_); ++place)
        slideToSlot(items_[place], forward ? place : place + 1);

    const int slot = forward ? perPage_ - 1 : 0;
    // The new item waits 0.35 s: 0.15 s for the old one to shrink and 0.2 s for the others to
    // slide.
    items_.insert(forward ? items_.end() : items_.begin(),
                  popUp(addItem(first_ + slot, slot), kPopSeconds + kSlideSeconds));
}

void ItemsBarSprite::eraseItem(Node* item) {
    const auto gap = slotOf(item);
    if (count_ == 0 || !gap)
        return;
    item->removeFromParent();
    items_.erase(items_.begin() + *gap);
    --count_;
    // Only items behind the gap move. If slot 1 of four is erased, those from slots 2 and 3 go to
    // 1 and 2.
    for (int slot = *gap; slot < std::ssize(items_); ++slot)
        slideToSlot(items_[slot], slot);
    // When the list no longer fills a page, the last slot stays empty and the bar gets shorter.
    if (delegate_ && count_ >= perPage_)
        items_.push_back(popUp(addItem(first_ + perPage_, perPage_ - 1), kPopSeconds + kSlideSeconds));
}

// Puts a moved item back in its slot. One that has left `items_` meanwhile, say after a page turn,
// has no slot and is removed.
void ItemsBarSprite::pushBackTool(Node* item) {
    if (const auto slot = slotOf(item))
        item->setPosition(slotCenter(*slot));
    else
        item->removeFromParent();
}

void ItemsBarSprite::pushBackToolAnimated(Node* item) {
    if (const auto slot = slotOf(item))
        item->run(moveTo(0.3f, slotCenter(*slot)));
    else
        item->removeFromParent();
}

Node* ItemsBarSprite::getItemAtIndex(int index) {
    // The offset from `first_` can be negative when the page runs past the end of the list, hence
    // the wrapping. An item not on the bar is asked of the delegate and is not added here.
    if (count_ > 0 && wrapped(index - first_) < std::ssize(items_))
        return items_[wrapped(index - first_)];
    return delegate_ ? delegate_->itemsBarItemAtIndex(this, index) : nullptr;
}

// `delegate_` must be set; the callers check it. The index may lie past either end of the list, as
// it is wrapped here.
Node* ItemsBarSprite::addItem(int index, int slot) {
    Node* item = delegate_->itemsBarItemAtIndex(this, wrapped(index));
    item->setPosition(slotCenter(slot));
    return addChild(item);
}

// The delay lets a leaving item finish shrinking before its neighbours move in.
void ItemsBarSprite::slideToSlot(Node* item, int slot) {
    item->run(
        sequence(delay(kPopSeconds), eased(ease::inOut(2.5f), moveTo(kSlideSeconds, slotCenter(slot)))));
}

std::optional<int> ItemsBarSprite::slotOf(const Node* item) const {
    for (int slot = 0; slot < std::ssize(items_); ++slot)
        if (items_[slot].get() == item)
            return slot;
    return {};
}
