// The whack game: coins, clocks and bombs pop out of nine holes in waves, and are tapped while they are up.
#pragma once

#include "minigames/frame/MiniGameLayer.h"
#include "minigames/whack/MiniGameWhackItem.h"

class MiniGameWhackBooLayer : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameWhackBooLayer>()->putInScene(); }
    MiniGameWhackBooLayer();

private:
    void play() override;
    void addHole(engine::Point place);
    void createWhack();
    /// Out of a free hole, if there is one.
    void raise(whack::Kind kind);
    void collect(int points, int seconds);

    std::vector<MiniGameWhackItem*> items_;
    whack::Waves waves_;
    int secondsPlayed_ = 0;
};
