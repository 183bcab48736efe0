// The round play area of the germ-shooting stage. Germs cross it, sooner and faster with each kill, until the
// target score is reached. Its position is the circle's centre.
#pragma once

#include "engine/scene/Sprite.h"

class VirusSprite;

class KillVirusProcessNodeDelegate : public virtual engine::Tracked {
public:
    virtual void killVirusProcessNodeVirusWillDead() = 0;
    virtual void killVirusProcessNodeCompletedGame() = 0;
};

class KillVirusProcessNode : public engine::Node {
public:
    static KillVirusProcessNode* create(float radius, int targetScore) {
        return engine::make<KillVirusProcessNode>(radius, targetScore);
    }
    KillVirusProcessNode(float radius, int targetScore);

    float getShowAreaRadius() const { return width() / 2; }
    int getTargetScore() const { return targetScore_; }
    int getCurrenScore() const { return score_; }
    void setDelegate(KillVirusProcessNodeDelegate* delegate) { delegate_ = delegate; }

    void start();
    /// The germs that are left fade away, and shots no longer count.
    void end();

    /// Fade the crosshair in and out.
    void beginShoot();
    void endShoot();
    /// Kills every germ at this point of the circle. After a kill, shots do nothing for half a second.
    void shootAtPosition(engine::Point point);

private:
    void genNewVirus();
    void removeVirus(engine::Node* germ);
    void kill(VirusSprite* germ);

    engine::Weak<KillVirusProcessNodeDelegate> delegate_;
    std::vector<VirusSprite*> viruses_; ///< Those that are alive.
    engine::Sprite* crosshair_;
    int targetScore_;
    int score_ = 0;
    bool running_ = false;
};
