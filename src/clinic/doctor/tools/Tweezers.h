// The tweezers close on a glass shard, and a shake of the device pulls it out.
#pragma once

#include "clinic/doctor/tools/TreatmentTool.h"
#include "toolkit/VXShakeAccelerateSprite.h"

class Tweezers : public TreatmentTool, public VXShakeAccelerateSpriteDelegate {
public:
    using TreatmentTool::TreatmentTool;

    /// While they wait for the shake, its hint shows in this layer and blocks every touch.
    void showHintsIn(engine::Node* layer) { tipLayer_ = layer; }

    /// Does nothing unless they are waiting for the shake.
    void pullShard();
    void startOrResumeShakeOutFlour(VXShakeAccelerateSprite*) override { pullShard(); }

protected:
    /// Where the pulled shard is carried to, in the tool layer.
    virtual engine::Point dropPoint(const engine::Node& shard) const;

    void lookForTarget() override;
    void backOnDesk() override { surgery_.pet->playZhayanAnimation(); }

private:
    void closeOnShard();
    /// The shard is gone.
    void toolZhaciRemove();

    engine::Node* tipLayer_ = nullptr;
    // While a shard is being pulled: the closed tweezers, their jaw that lies behind the shard, and the
    // shard.
    engine::Weak<VXShakeAccelerateSprite> shakeTweezers_;
    engine::Sprite* tweezersTip_ = nullptr;
    engine::Sprite* grabbedShard_ = nullptr;
};
