// A modal colour layer, transparent at first, that swallows every touch while it is shown. The menus inside
// it still work. The pop layers of the mini games and the sticker book are this class too.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <initializer_list>

class PopLayerCloseDelegate : public virtual engine::Tracked {
public:
    virtual void closeView(engine::Node* sender) = 0;
};

namespace WQUI {

class WQPopLayer : public engine::ColorLayer, public PopLayerCloseDelegate {
public:
    /// The first touch removes it, until `setIsSelfDismiss(false)`.
    static WQPopLayer* create(std::initializer_list<engine::Node*> children = {});
    /// One that stays until its owner removes it, dimming the scene by `opacity`.
    static WQPopLayer* createBlocking(int opacity = 0);
    WQPopLayer();

    void setIsSelfDismiss(bool dismisses) { selfDismiss_ = dismisses; }
    /// It has taken a touch.
    bool isTouched() const { return touched_; }

    /// A node, perhaps elsewhere in the scene, that is removed with the layer.
    engine::Node* getBackgroundSprite() const { return background_; }
    void setBackgroundSprite(engine::Node* background) { background_ = background; }

    void setOnExitSelector(engine::Callback<engine::Node*> callback) { exited_ = std::move(callback); }

    void goBackCallBack() { removeFromParent(); }
    void closeView(engine::Node*) override { removeFromParent(); }
    void removeFromParent() override;

protected:
    void onExit() override { exited_(this); }
    bool touchBegan(const engine::Touch& touch) override;

private:
    engine::Weak<engine::Node> background_;
    engine::Callback<engine::Node*> exited_;
    bool selfDismiss_ = true;
    bool touched_ = false;
};

} // namespace WQUI
