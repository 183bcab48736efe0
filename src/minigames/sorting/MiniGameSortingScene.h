// Sorting: toys wait in a queue, and a swipe sends the front one to the boxes on the left or on the right.
// More boxes open as the score grows.
#pragma once

#include "minigames/frame/MiniGameLayer.h"

#include <deque>

class MiniGameSortingScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameSortingScene>()->putInScene(); }
    MiniGameSortingScene();

private:
    /// A toy in the queue.
    struct SortActor {
        engine::Sprite* picture;
        int box;
    };

    void play() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override { touchEnded(touch); }

    int openBoxes() const;
    void showOpenBoxes();
    std::string toyOf(int box) const;
    /// The box of the next toy.
    int confirmNameId() const;
    void SortInitOneActor();
    void sortFront();
    void refuseFront();

    engine::Layer* top_;
    std::vector<int> kinds_; ///< The toy that each box takes.
    std::vector<engine::Sprite*> boxes_;
    std::deque<SortActor> queue_;
    /// The touch that may swipe. Only one that began while the game was free can, so that a touch again at
    /// once after a swipe never sorts, not even when it goes on after the answer.
    std::optional<int> swipingFinger_;
    /// The finger whose swipe was answered. Until it lifts, no other touch can swipe.
    std::optional<int> lockingFinger_;
    bool busy_ = false;
};
