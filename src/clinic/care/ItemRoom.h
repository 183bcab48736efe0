// A room that offers four groups of items: a button for each group on the left, and the chosen group's items
// in a bar along the bottom. Two of every three items are locked.
#pragma once

#include "clinic/room/PlayRoom.h"
#include "engine/widget/ControlButton.h"
#include "state/Catalogue.h"
#include "toolkit/ItemsBarSprite.h"

#include <array>
#include <set>

class ItemRoom : public PlayRoom, public ItemsBarSpriteDelegate {
protected:
    static constexpr int kGroups = 4;

    struct Layout {
        std::array<std::string_view, kGroups> groupPictures;
        float groupRise;       ///< The top button's height above the middle, in buttons.
        float barSink;         ///< The share of the bar that lies below the window.
        float badgeScale;      ///< Of the locks.
        std::string_view seat; ///< What the pet sits on.
    };

    ItemRoom(const Setting& setting, const Layout& layout);

    /// Shows the first group.
    void init() override;

    // What differs between the rooms' catalogues.

    virtual std::vector<CatalogueItem> itemsOf(int group) const = 0;
    virtual bool isUnlockedForGood(int group, int index) const = 0;
    virtual void unlockForGood(int group, int index) = 0;
    virtual engine::Node* createItem(const CatalogueItem& item) = 0;

    /// The picture that carries the pet, and goes with it to the result display.
    engine::Sprite* seat() const { return seat_; }
    ItemsBarSprite* bar() const { return bar_; }
    int group() const { return group_; }

    /// If the bar's item is locked, opens the offer for it and answers true.
    bool offersUnlock(engine::Node* item);

    /// Slides the group buttons out of view and blocks the bar, and back.
    void moveOutMenuItem() { setMenuIn(false); }
    void moveInMenuItem() { setMenuIn(true); }
    bool isMenuIn() const { return bar_->getEnabled(); }

    void markUsed(int group) { used_[group] = true; }
    /// Marks the group used, and brings in the next button when it is the last.
    void bookPlayAnimation(int group);
    void showDisplayScene() override { endPlay(seat_, used_); }

private:
    void addBar();
    void addGroupButtons();
    void loadAllDressItems(int group);
    engine::Node* itemsBarItemAtIndex(ItemsBarSprite*, int index) override;
    bool isLocked(int index) const;
    void setMenuIn(bool in);

    Layout layout_;
    engine::Sprite* seat_;
    ItemsBarSprite* bar_ = nullptr;
    std::vector<engine::ControlButton*> groupButtons_;
    std::vector<engine::ControlButton*> arrows_;
    int group_ = 0;
    std::vector<bool> used_ = std::vector<bool>(kGroups);
    std::set<std::pair<int, int>> unlockedForVisit_; ///< Group and index.
};
