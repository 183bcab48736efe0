// The ladder game: two buttons jump one or two clouds up, past the ones with a bomb. After its first jump the
// figure stays where it is, and the world slides by.
#pragma once

#include "minigames/frame/MiniGameLayer.h"
#include "minigames/ladder/LadderProp.h"

#include <deque>

class MiniGameJumpLadderScene : public MiniGameLayer {
public:
    static engine::Scene* scene();
    MiniGameJumpLadderScene();

private:
    void play() override;

    /// The six steps that a game starts with.
    void InitPropArray();
    void addStep(LadderProp::Load load);
    /// The next step up. Bombs grow likelier the longer there has been none.
    void addPropActor();
    engine::Sprite* addDecoration(engine::Point place);
    engine::Menu* createButtons();

    void jump(int steps);
    void moveBg(int steps);
    /// Replaces the decoration that has left the screen.
    void updateBeiJingDaoju();
    void land(int steps);
    void propBombRunAction();

    engine::Node* stairs_;
    engine::Sprite* figure_;
    engine::Weak<engine::Sprite> middleGround_;
    engine::Menu* buttons_ = nullptr;
    std::deque<LadderProp*> steps_; ///< Lowest first.
    std::deque<engine::Sprite*> decorations_;
    int standsOn_ = 0;
    int stepsSinceBomb_ = 0;
    bool firstJump_ = true;
    std::optional<int> framesSinceBlast_;
};
