// The strip of item slots in the care and dress-up rooms. It shows a few items of its delegate's catalogue
// side by side, and scrolls round through all of them.
#pragma once

#include "engine/scene/Layer.h"

#include <deque>

class ItemsBarSprite;

class ItemsBarSpriteDelegate : public virtual engine::Tracked {
public:
    /// A new node for this item of the catalogue.
    virtual engine::Node* itemsBarItemAtIndex(ItemsBarSprite* bar, int index) = 0;
};

class ItemsBarSprite : public engine::Layer {
public:
    enum class ScrollType { OneByOne, Page };

    /// Its position is that of its centre.
    static ItemsBarSprite* createWithSize(engine::Size size) { return engine::make<ItemsBarSprite>(size); }
    explicit ItemsBarSprite(engine::Size size);

    // The setters only store; `reloadData` shows the result.

    void setDelegate(ItemsBarSpriteDelegate* delegate) { delegate_ = delegate; }
    int getAllItemsCount() const { return count_; }
    void setAllItemsCount(int count) { count_ = count; }
    int getItemsPerPage() const { return perPage_; }
    void setItemsPerPage(int count) { perPage_ = count; }
    /// The item in the leftmost slot.
    int getCurrentIndex() const { return first_; }
    void setCurrentIndex(int index) { first_ = index; }
    ScrollType getScrollType() const { return scrollType_; }
    void setScrollType(ScrollType type) { scrollType_ = type; }
    /// A disabled bar swallows the touches that begin on it.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void reloadData();
    /// Lets every visible item be touched again.
    void reloadData1();

    /// A catalogue shorter than a page shows what it has, and does not scroll.
    void showNextItem() { scroll(1); }
    void showPreItem() { scroll(-1); }

    /// Takes an item out of the catalogue, and closes the gap.
    void eraseItem(engine::Node* item);
    /// Puts an item back into its slot, or removes it if it has none any more.
    void pushBackTool(engine::Node* item);
    void pushBackToolAnimated(engine::Node* item);
    /// The visible node of this item, or else a new one.
    engine::Node* getItemAtIndex(int index);

protected:
    bool touchBegan(const engine::Touch& touch) override;

private:
    /// `direction` is 1 for the next items and -1 for the previous.
    void scroll(int direction);
    void turnPage(int direction);
    void shiftByOne(int direction);
    /// Adds the node of a catalogue item in a slot.
    engine::Node* addItem(int index, int slot);
    void slideToSlot(engine::Node* item, int slot);

    int wrapped(int index) const { return (index % count_ + count_) % count_; }
    std::optional<int> slotOf(const engine::Node* item) const;
    engine::Point slotCenter(int slot) const { return size().at((slot + 0.5) / perPage_, 0.5); }

    engine::Weak<ItemsBarSpriteDelegate> delegate_;
    std::deque<engine::Ref<engine::Node>> items_; ///< Left to right.
    int count_ = 0;
    int perPage_ = 3;
    int first_ = 0;
    ScrollType scrollType_ = ScrollType::OneByOne;
    bool enabled_ = true;
};
