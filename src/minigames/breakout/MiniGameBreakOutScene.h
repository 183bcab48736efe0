// The break-out game: drag the paddle to keep a ball knocking out bricks. Low bricks may drop an extra ball,
// or a rocket that rides on the paddle until a touch higher up fires it.
#pragma once

#include "minigames/breakout/Ball.h"
#include "minigames/breakout/PropElement.h"
#include "minigames/frame/MiniGameLayer.h"

class MiniGameBreakOutScene : public MiniGameLayer {
public:
    static engine::Scene* scene() { return engine::make<MiniGameBreakOutScene>()->putInScene(); }
    MiniGameBreakOutScene();

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;

private:
    void InitBrickMatrix();
    void addWalls(engine::Size bar);
    void AddBallToScene();

    void play() override;
    void moveBalls();
    void movePickUps();
    void moveRocket();
    /// True if a ball or the rocket has knocked it out.
    bool hitBrick(engine::Sprite* brick);
    /// May drop a pick-up from a brick.
    void CreateProp(const engine::Sprite* brick);

    engine::Rect court_; ///< Between the walls.
    engine::Sprite* paddle_;
    std::vector<Ball*> balls_;
    std::vector<engine::Sprite*> bricks_;
    PropElement* extraBall_;
    PropElement* rocketPickUp_;
    engine::Sprite* rocket_ = nullptr;
    bool rocketFlies_ = false;
};
