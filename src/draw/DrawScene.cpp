/*
 * Ties the top bar, the canvas, the drop-down menus and the delegate into one drawing session. The
 * top bar holds the current tool, while `pens_` and `stampIndex_` hold the choices within a tool;
 * `loadBursh` builds a brush from these and gives it to the canvas. The pen and stamp buttons open
 * a menu, whose changes show on the bar at once and reach the canvas through `closeMenu`. While
 * `popLayer_` is set, the tool buttons do nothing and the canvas takes no touches. The bar's back
 * button hands a snapshot of the paint to the delegate, then pops the scene.
 */
#include "draw/DrawScene.h"

#include "bridge/ZQAD.h"
#include "bridge/ZQLoadingIndicator.h"
#include "draw/menus/DrawPensMenu.h"
#include "draw/menus/DrawStampsMenu.h"
#include "engine/scene/PictureCache.h"
#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr int kBackgroundZ = 1, kCanvasZ = 2, kBarZ = 3, kMenuZ = 9999;
constexpr Color kBannerStripColor{128, 128, 128};
constexpr float kEraserWidth = 3;

void showBanner(bool show) {
    ZQAD::showAD(show, true, 0);
}

} // namespace

DrawScene::~DrawScene() {
    pictures().removeUnused();
}

// `loadBursh` has to follow the bar and the canvas, since it reads the tool from one and sets the
// brush on the other.
void DrawScene::init() {
    showBanner(true);
    ResourcesLoader::loadSheets();
    addTopBar(ZQAD::getAdHeight());
    loadBackground();
    addCanvas();
    loadBursh();
    ZQLoadingIndicator::hideLoadingIndicator();
}

// In a window 480 high with a banner of 50, `top` is 430: the strip fills 430 to 480 and the tool
// bar 373 to 430.
void DrawScene::addTopBar(float bannerHeight) {
    const float top = height() - bannerHeight;
    addAt(this, ColorLayer::create(kBannerStripColor, {width(), bannerHeight}), {0, top}, kBarZ);
    topBar_ = addAt(this, DrawTopBar::create(width(), kTopBarHeight), {0, top - kTopBarHeight}, kBarZ);
    topBar_->setSelectedButtonType(Tool::Pen);
    loadTopbarPenButton();
    loadTopbarStampButton();
    topBar_->getBackButton()->onTap({this, &DrawScene::backButtonPressedCallback});
    topBar_->getEraserButton()->onTap({this, &DrawScene::eraserButtonPressedCallback});
}

void DrawScene::loadBackground() {
    if (background_)
        background_->removeFromParent();
    background_ = delegate_ ? delegate_->backgroundNodeForDrawScene(this) : nullptr;
    if (background_)
        addAt(this, background_.get(), canvasSize().center(), kBackgroundZ);
}

void DrawScene::addCanvas() {
    const Size size = canvasSize();
    canvas_ = addAt(this, DrawPenCanvas::create(size.width, size.height), size.center(), kCanvasZ);
    doodleCover_ = delegate_ ? delegate_->startNodeForDrawScene(this) : nullptr;
    // Detached from any parent it came with, because it is painted into the canvas rather than
    // added to this scene.
    if (doodleCover_)
        doodleCover_->removeFromParent();
    canvas_->setStartNode(doodleCover_);
}

void DrawScene::loadTopbarPenButton() {
    topBar_->setPenTypeSelectedIndex(pens_.type);
    topBar_->setPenColorSelectedIndex(pens_.chosen().colorIndex);
    topBar_->reloadPenButton();
    topBar_->getPenButton()->onTap({this, &DrawScene::penButtonPressedCallback});
}

void DrawScene::loadTopbarStampButton() {
    topBar_->setStampSelectedIndex(stampIndex_);
    topBar_->reloadStampButton();
    topBar_->getStampButton()->onTap({this, &DrawScene::stampButtonPressedCallback});
}

// A new brush is made each time, because the canvas ignores an object that it already has.
void DrawScene::loadBursh() {
    const Tool tool = topBar_->getSelectedButtonType();
    if (tool == Tool::Stamp) {
        canvas_->setBrush(make<Stamp>(ResourcesLoader::instance()->getStampFiles()[stampIndex_]));
    } else if (tool == Tool::Eraser) {
        auto* eraser = make<Eraser>();
        eraser->setScale(kEraserWidth);
        canvas_->setBrush(eraser);
    } else {
        canvas_->setBrush(pens_.makeBrush());
    }
}

// The canvas is centred below the window's middle, so it is moved there for the picture and then
// put back: in a window 480 high, from 211.5 to 240. The background is not painted.
void DrawScene::saveCanvas() {
    auto* snapshot = RenderTexture::create({std::trunc(width()), std::trunc(height())});
    const Point home = canvas_->position();
    canvas_->setPosition(size().center());
    snapshot->paint({canvas_});
    canvas_->setPosition(home);
    doodleCover_ = snapshot;
}

// The top bar.

void DrawScene::backButtonPressedCallback() {
    // Must come first, since it replaces `doodleCover_` with the snapshot that the delegate gets.
    saveCanvas();
    showBanner(false);
    if (delegate_)
        delegate_->drawSceneDidFinish(background_, doodleCover_);
    director().popScene();
}

void DrawScene::backKeyPressed() {
    if (!popLayer_)
        showBanner(false);
}

void DrawScene::penButtonPressedCallback() {
    if (popLayer_)
        return;
    topBar_->setSelectedButtonType(Tool::Pen);
    auto* menu = DrawPensMenu::create();
    menu->setCloseSelector({this, &DrawScene::pensMenuClosedCallback});
    menu->setPenStyleChangedSelector({this, &DrawScene::pensMenuPenStypeChangedCallback});
    menu->setDataControl(pens_);
    showMenu(menu);
}

void DrawScene::stampButtonPressedCallback() {
    if (popLayer_)
        return;
    topBar_->setSelectedButtonType(Tool::Stamp);
    auto* menu = DrawStampsMenu::create();
    menu->setCloseSelector({this, &DrawScene::stampsMenuClosedCallback});
    menu->setStampChangedSelector({this, &DrawScene::stampsMenuPenStypeChangedCallback});
    menu->setSelectedIndex(stampIndex_);
    showMenu(menu);
}

void DrawScene::eraserButtonPressedCallback() {
    if (popLayer_)
        return;
    // The eraser has no menu to wait for, so its brush is loaded at once.
    topBar_->setSelectedButtonType(Tool::Eraser);
    loadBursh();
}

// The menus.

void DrawScene::showMenu(Node* menu) {
    // The pop layer stops new touches, but not a finger that is drawing already.
    canvas_->endStroke();
    canvas_->setTouchEnabled(false);
    popLayer_ = openPopUp<ZXDropDownPopLayer>(this, menu, kMenuZ);
    popLayer_->setWillHideTarget({this, &DrawScene::hidePopLayerCallback});
}

void DrawScene::closeMenu() {
    if (popLayer_)
        popLayer_->close();
    loadBursh();
}

void DrawScene::hidePopLayerCallback() {
    // With this cleared, the tool buttons of the top bar respond again.
    popLayer_ = nullptr;
    canvas_->setTouchEnabled(true);
}

void DrawScene::pensMenuPenStypeChangedCallback(DrawPensMenu* menu) {
    pens_ = menu->getDataControl();
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(DrawPensMenu* menu) {
    pens_ = menu->getDataControl();
    closeMenu();
}

void DrawScene::stampsMenuPenStypeChangedCallback(DrawStampsMenu* menu) {
    // Stored at each change, so closing this menu has nothing left to copy.
    stampIndex_ = menu->getSelectedIndex();
    loadTopbarStampButton();
}

} // namespace PintraDraw
