// The chest of a stop, over the dimmed map. Closed, it drops in and shakes until a tap starts the stop's mini
// game. Open, it gives the won sticker package, which a tap sends to the sticker button. Either way it
// removes itself.
#pragma once

#include "engine/effect/Rig.h"
#include "engine/scene/Layer.h"

class NurseNode;

class ChestLayerDelegate : public virtual engine::Tracked {
public:
    virtual void boxFinished(bool opened) = 0;
};

class ChestLayer : public engine::Layer {
public:
    static ChestLayer* create() { return engine::make<ChestLayer>(); }
    ChestLayer();

    void setBoxDelegate(ChestLayerDelegate* delegate) { boxDelegate_ = delegate; }
    /// Where the package flies to.
    void setStickerWorldPos(engine::Point position) { stickerWorldPos_ = position; }

    void show(bool opened);
    /// Clears the dimming.
    void hide(bool animated, bool remove);

private:
    void chestTouchCallback();
    void sendPackage();
    void chestFinshCallback();

    engine::ColorLayer* maskLayer_;
    engine::Rig* chest_;
    NurseNode* nurse_;
    engine::Rig* card_ = nullptr; ///< The package; only an open chest has one.
    engine::Weak<ChestLayerDelegate> boxDelegate_;
    engine::Point stickerWorldPos_;
    bool busy_ = true; ///< Taps are ignored.
};
