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
    /// The pictures of a layer with a title bar. Any may be left out.
    struct Pictures {
        std::string_view background, title, backNormal, backSelected, closeNormal, closeSelected, icon;
    };

    /// The first touch removes it, until `setIsSelfDismiss(false)`.
    static WQPopLayer* create(std::initializer_list<engine::Node*> children = {});
    /// One that stays until its owner removes it, dimming the scene by `opacity`.
    static WQPopLayer* createBlocking(int opacity = 0);
    /// The background goes into `scene` and covers the window; without a scene it goes into the layer.
    static WQPopLayer* create(const Pictures& pictures, engine::Node* scene);
    WQPopLayer();

    bool getIsSelfDismiss() const { return selfDismiss_; }
    void setIsSelfDismiss(bool dismisses) { selfDismiss_ = dismisses; }
    /// It has taken a touch.
    bool isTouched() const { return touched_; }
    void setTouched(bool touched) { touched_ = touched; }

    /// A node, perhaps elsewhere in the scene, that is removed with the layer.
    engine::Node* getBackgroundSprite() const { return background_; }
    void setBackgroundSprite(engine::Node* background) { background_ = background; }
    /// Hangs from the top-left corner of the design size.
    engine::Sprite* setTitleBackground(std::string_view picture);
    /// In the middle of the title bar, if there is one.
    void setIcon(std::string_view picture);

    void setOnEnterSelector(engine::Callback<engine::Node*> callback) { entered_ = std::move(callback); }
    void setOnExitSelector(engine::Callback<engine::Node*> callback) { exited_ = std::move(callback); }

    void goBackCallBack() { removeFromParent(); }
    void closeView(engine::Node*) override { removeFromParent(); }
    void removeFromParent() override;

protected:
    void onEnter() override { entered_(this); }
    void onExit() override { exited_(this); }
    bool touchBegan(const engine::Touch& touch) override;

private:
    /// At the left end of the title bar or at the right.
    void addCloseItem(std::string_view normal, std::string_view selected, bool left);

    engine::Weak<engine::Node> background_;
    engine::Weak<engine::Sprite> title_;
    engine::Weak<engine::Sprite> icon_;
    engine::Callback<engine::Node*> entered_;
    engine::Callback<engine::Node*> exited_;
    bool selfDismiss_ = true;
    bool touched_ = false;
};

} // namespace WQUI
