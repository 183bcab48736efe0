/*
 * Paints the mask into a texture and then the eraser over it, which leaves the hole, and repeats
 * both when the lens is moved. Only the drift in `update` is held to the screen;
 * `setMagnifierPosition` takes any point as it is.
 */
#include "clinic/doctor/germs/MagnifierMaskLayer.h"

#include "bridge/ZQAD.h"
#include "toolkit/Build.h"

using namespace engine;

MagnifierMaskLayer::MagnifierMaskLayer(Node* mask, std::string_view eraser)
    : mask_(mask), eraser_(Sprite::create(eraser)),
      sheet_(addAt(this, RenderTexture::create(size()), kMiddle)), bannerHeight_(ZQAD::getAdHeight()) {
    eraser_->setBlend(Blend::Erase);
    setMagnifierPosition(size().center());
    scheduleUpdate();
}

void MagnifierMaskLayer::setMagnifierPosition(Point position) {
    eraser_->setPosition(position);
    sheet_->clear();
    sheet_->paint({mask_.get(), eraser_.get()});
}

void MagnifierMaskLayer::update(float seconds) {
    if (speed_ == Point{})
        return;
    const Point next = getMagnifierPosition() + speed_ * seconds;
    const Size lens = getMagnifierSize();
    // These are the places the lens's centre may take: a lens 100 wide on a screen 640 wide keeps
    // it between 50 and 590.
    const Rect centres{lens.center(), Size{width() - lens.width, height() - bannerHeight_ - lens.height}};
    setMagnifierPosition(centres.hold(next));
    magnifierUpdatePosition();
}
