// The drawing studio: a top bar of tools over a canvas. It is a module for a host, which implements
// `DrawSceneDelegate`, pushes `DrawScene::scene(delegate)`, and gets the drawing when the player leaves.
#pragma once

#include "draw/DrawPenCanvas.h"
#include "draw/DrawTopBar.h"
#include "toolkit/WQIAPScene.h"
#include "toolkit/ZXPopLayer.h"

namespace PintraDraw {

class DrawPensMenu;
class DrawScene;
class DrawStampsMenu;

class DrawSceneDelegate : public virtual engine::Tracked {
public:
    /// What lies under the canvas, out of the eraser's reach. It may be null.
    virtual engine::Node* backgroundNodeForDrawScene(DrawScene* scene) = 0;
    /// A picture that is painted into the canvas at the start. It may be null.
    virtual engine::Node* startNodeForDrawScene(DrawScene* scene) = 0;
    /// `doodle` is a `RenderTexture` as large as the window, with the paint alone in its middle.
    virtual void drawSceneDidFinish(engine::Node* background, engine::Node* doodle) = 0;
};

class DrawScene : public WQIAPScene {
public:
    static constexpr float kTopBarHeight = 57;

    /// The delegate may be null.
    static engine::Scene* scene(DrawSceneDelegate* delegate) {
        return engine::Scene::create(create(delegate));
    }
    static DrawScene* create(DrawSceneDelegate* delegate) { return engine::make<DrawScene>(delegate); }
    explicit DrawScene(DrawSceneDelegate* delegate) : delegate_(delegate) {}
    ~DrawScene() override;

    DrawSceneDelegate* getDrawDelegate() const { return delegate_; }
    void setDrawDelegate(DrawSceneDelegate* delegate) { delegate_ = delegate; }
    DrawTopBar* getDrawTopBar() const { return topBar_; }
    DrawPenCanvas* getDrawPenCanvas() const { return canvas_; }
    engine::Node* getBackgroundNode() const { return background_; }
    /// The start picture, and after `saveCanvas` the snapshot.
    engine::Node* getDoodleCoverNode() const { return doodleCover_; }

    /// Asks the delegate for the background, and replaces the one that it has.
    void loadBackground();
    void saveCanvas();

    void backKeyPressed() override;

protected:
    void init() override;

private:
    using Tool = DrawTopBar::SelectedButtonType;

    engine::Size canvasSize() const { return {width(), height() - kTopBarHeight}; }
    void addTopBar(float bannerHeight);
    void addCanvas();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    /// Gives the canvas the brush of the current tool.
    void loadBursh();

    void backButtonPressedCallback();
    void penButtonPressedCallback();
    void stampButtonPressedCallback();
    void eraserButtonPressedCallback();

    void showMenu(engine::Node* menu);
    void closeMenu();
    void hidePopLayerCallback();
    void pensMenuPenStypeChangedCallback(DrawPensMenu* menu);
    void pensMenuClosedCallback(DrawPensMenu* menu);
    void stampsMenuPenStypeChangedCallback(DrawStampsMenu* menu);
    void stampsMenuClosedCallback() { closeMenu(); }

    engine::Weak<DrawSceneDelegate> delegate_;
    DrawTopBar* topBar_ = nullptr; ///< Its selected button is the current tool.
    DrawPenCanvas* canvas_ = nullptr;
    engine::Ref<engine::Node> background_;
    engine::Ref<engine::Node> doodleCover_;
    engine::Weak<ZXDropDownPopLayer> popLayer_;
    PenSettings pens_;
    int stampIndex_ = 0;
};

} // namespace PintraDraw
