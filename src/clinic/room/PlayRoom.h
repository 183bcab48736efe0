// The frame of all seven play rooms: background, ads, title bar, checklist book, unlocking, and the ending on
// the result display. A room builds its play in its constructor, as children of itself; `addPinnedLayer`
// makes the layers that hold to an edge of a tall screen.
#pragma once

#include "clinic/room/ChecklistBook.h"
#include "clinic/room/UnlockFlow.h"
#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

class TitleBar;

class PlayRoom : public WQIAPScene {
public:
    static constexpr std::string_view kClinicWall = "new/ui/ui_bg_2.jpg";

    struct Setting {
        std::string_view screenName; ///< For the analytics.
        std::string_view background = kClinicWall;
        std::string_view displayBackground = kClinicWall; ///< Behind the pet on the result display.
        bool stickyAd = true;
    };

    void videoDismiss(int type) override;

    /// What the title bar's mini-game button does, without its sound.
    virtual void playMiniGame();
    /// Has the host load an interstitial.
    void loadCB();

    /// Moves `pet` onto a background of its own, and returns that. A picture of the pet stays behind, so that
    /// the room does not fade out empty.
    static engine::Node* takeForDisplay(engine::Node* pet, std::string_view background);

protected:
    explicit PlayRoom(const Setting& setting);

    /// A room's `scene()` is `return sceneOf(make<Room>());`.
    static engine::Scene* sceneOf(PlayRoom* room);

    /// It starts with the skip button. Neither button plays a sound by itself.
    TitleBar* addTitleBar(int z, engine::Callback<> next, engine::Callback<> skip);
    TitleBar* titleBar() const { return titleBar_; }
    /// The reward badge that drops onto `position`.
    static void addDropBadge(engine::Node* parent, engine::Point position, int z);

    /// A tap on it calls `bookItemClickCallback`, and its leave button `showDisplayScene`.
    ChecklistBook* addBook(const std::vector<ChecklistBook::Entry>& entries, ChecklistBook::Setting setting);
    ChecklistBook* book() const { return book_; }
    virtual void bookItemClickCallback() { book_->open(); }

    UnlockFlow& unlockFlow() { return unlockFlow_; }

    /// Tidies up and calls `endPlay`.
    virtual void showDisplayScene() = 0;
    /// Records which tools were used, counts the play, and hands `pet`, with its actions running, to the
    /// result display. `pet` is a child of the room. Only the first call counts.
    void endPlay(engine::Node* pet, const std::vector<bool>& used);

    /// The kind of banner for this entry into the room.
    virtual int takeBannerKind() { return 1; }

    void onEnter() override;
    void videoDismissNext(int type) override;
    void receivedRewardFromWebGameNext(bool, int) override { showAds(1); }

private:
    void showAds(int bannerKind) const;

    Setting setting_;
    UnlockFlow unlockFlow_;
    TitleBar* titleBar_ = nullptr;
    ChecklistBook* book_ = nullptr;
    bool ended_ = false;
};
