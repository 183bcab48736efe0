// The reward badge. Three seconds after it enters the stage it drops from above the window onto the place
// that its owner gave it, and a tap offers a video. The scene pays for the video; the badge then drops anew.
#pragma once

#include "engine/scene/Node.h"

namespace vx {

class DropDiamondNode : public engine::Node {
public:
    enum class DropType { Diamond, Coin };

    static DropDiamondNode* create() { return engine::make<DropDiamondNode>(); }

    /// Which art it shows. Set it before it enters the stage.
    DropType getDropType() const { return dropType_; }
    void setDropType(DropType type) { dropType_ = type; }
    engine::Point getTargetPosition() const { return target_; }
    void setTargetPosition(engine::Point position) { target_ = position; }

    /// Drops it in three seconds.
    void reload();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addBadge();
    void checkAndShowDropAnimation();
    void redropDiamond();
    void diamondButtonCallback();
    void watchVideo();

    DropType dropType_ = DropType::Coin;
    engine::Point target_;
    engine::Point start_;
    bool firstEntry_ = true;
};

} // namespace vx
