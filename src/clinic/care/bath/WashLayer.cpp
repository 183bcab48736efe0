/*
 * Keeps a painted copy of the pet above the foam sprite and the real pet, and erases holes in it
 * where a tool rubs. A stroke chooses what shows through with showFoam(), calls rub() for each
 * movement, and ends with flatten(), which makes the result solid again.
 */
#include "clinic/care/bath/WashLayer.h"

#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr int kWashZ = 10;
/// The top left corner of the foam and of the dirt.
constexpr Point kFoamCorner{61.5, 388};

} // namespace

WashLayer* WashLayer::addTo(Pet& pet) {
    auto* foam =
        addSprite(&pet, petResource("xz_xzt_pp_{}.png", pet.kind()), kFoamCorner, kWashZ, anchor::topLeft);
    foam->setVisible(false);
    // Foam and layer share one z, so the layer must be added second to lie on top.
    return addAt(&pet, make<WashLayer>(pet, foam), kSizeDevice.center(), kWashZ);
}

WashLayer::WashLayer(const Pet& pet, Sprite* foam)
    : RenderTexture(kSizeDevice), pet_(pet), foam_(foam), brush_(Sprite::create("mouth.png")) {
    // Stamping this brush takes paint away, which is what opens the holes.
    brush_->setBlend(Blend::Erase);
}

void WashLayer::paintFur(RenderTexture& target) const {
    using enum Pet::Piece;
    target.paint(
        {pet_.piece(Body), pet_.piece(Feet), pet_.piece(Head), pet_.piece(LeftArm), pet_.piece(RightArm)});
}

void WashLayer::coverWithFur() {
    paintFur(*this);
}

void WashLayer::coverWithDirt() {
    coverWithFur();
    auto* dirt = Sprite::create("xz_xzt_hc.png");
    dirt->setAnchor(anchor::topLeft);
    dirt->setPosition(kFoamCorner);
    paint({dirt});
}

// Stamps lie one point apart: a line of 3.5 gets them at 0, 1, 2 and 3. The end is left to the
// next line, which starts there. Two moves of 0.6 stamp nothing at first, then a line of 1.2.
Point WashLayer::rub(Point from, Point to) {
    const float length = distance(from, to);
    if (length <= 1)
        return from;
    paint([&](Canvas& canvas) {
        for (float along = 0; along < length; ++along) {
            brush_->setPosition(from + (to - from) * (along / length));
            canvas.draw(brush_);
        }
    });
    return to;
}

// The picture is built bottom up, with fur, then foam, then this layer, so each hole takes on what
// lies beneath it. It needs a separate texture, since this layer is both a source and the target.
void WashLayer::flatten() {
    auto* snapshot = RenderTexture::create(size());
    snapshot->setPosition(position());
    paintFur(*snapshot);
    snapshot->paint({foam_, this});
    clear();
    paint({snapshot});
}
