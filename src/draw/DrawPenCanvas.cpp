/*
 * Turns touches into stamped sprites on two stacked render textures. `setBrush` sorts the brush's
 * tips into the main coat or the auxiliary one; the touch handlers convert to local points and
 * pass each segment to `stamp`, which paints both coats through `drawLine`. `endStroke` flattens
 * the auxiliary texture into the main one. `drawLine` draws to the current canvas, so it must run
 * inside a texture's `paint`.
 */
#include "draw/DrawPenCanvas.h"

#include "draw/ResourcesLoader.h"
#include "engine/core/Random.h"
#include "toolkit/Build.h"

using namespace engine;

namespace PintraDraw {
namespace {

constexpr Color kFirstColor{166, 166, 166};

/// Chalk is stamped sparsely, or its grain would fill in.
int chalkStep(const Sprite& sprite) {
    // A sprite 25 points wide at scale 1 gives a step of 10; tiny ones are held at 1.
    return std::max(1, static_cast<int>(sprite.width() * sprite.scale() / 2.5f));
}

} // namespace

DrawPenCanvas::DrawPenCanvas(Size size) {
    setSize(size);
    setAnchor(anchor::center);
    main_.texture = addAt(this, RenderTexture::create(size), kMiddle);
    aux_.texture = addAt(this, RenderTexture::create(size), kMiddle);
    setBrush(make<NormalPen>(kFirstColor));
    takeTouches(0, TouchMode::AllTouches);
}

void DrawPenCanvas::setBrush(Brush* brush) {
    // Setting the same object again does nothing, so changed settings need a new brush object.
    if (brush == brush_)
        return;
    brush_ = brush;
    main_.sprites.clear();
    aux_.sprites.clear();
    for (const Tip& tip : brush->tips()) {
        auto* sprite = Sprite::create(tip.picture);
        sprite->setColor(tip.tint);
        sprite->setOpacity(tip.tint.a);
        sprite->setScale(tip.scale * brush->getScale());
        sprite->setBlend(tip.blend);
        (tip.onTop ? aux_ : main_).sprites.push_back(sprite);
    }
}

void DrawPenCanvas::setStartNode(Node* node) {
    if (!node)
        return;
    node->setPosition(size().center());
    main_.texture->paint({node});
}

void DrawPenCanvas::clear(Color color) {
    main_.texture->clear(color);
    aux_.texture->clear(color);
}

bool DrawPenCanvas::touchBegan(const Touch& touch) {
    touchBeganAtPoint(toLocal(touch.location));
    return true;
}

void DrawPenCanvas::touchMoved(const Touch& touch) {
    // Each finger goes on from where it was itself, so two fingers draw two lines and none between them.
    touchMovedAtPoint(toLocal(touch.previous), toLocal(touch.location));
}

void DrawPenCanvas::touchMovedAtPoint(Point from, Point to) {
    if (brush_->getBrushType() != BrushType::Stamp)
        stamp(from, to);
}

void DrawPenCanvas::endStroke() {
    // The order matters: clearing first would lose the centre line.
    main_.texture->paint({aux_.texture});
    aux_.texture->clear();
}

void DrawPenCanvas::stamp(Point from, Point to) {
    // This pen's single tip is not on top, so its sprite is the front of the main coat.
    if (brush_->getBrushType() == BrushType::RandomColorPen)
        main_.sprites.front()->setColor(ResourcesLoader::instance()->randomColor());
    const bool chalk = brush_->getBrushType() == BrushType::ChalkPen;
    for (const Coat* coat : {&main_, &aux_}) {
        if (coat->sprites.empty())
            continue;
        coat->texture->paint([&](Canvas&) {
            for (Sprite* sprite : coat->sprites)
                drawLine(from, to, sprite, chalk ? chalkStep(*sprite) : 1, chalk);
        });
    }
}

void DrawPenCanvas::drawLine(Point from, Point to, Sprite* sprite, int step, bool rotate,
                             std::vector<Point>* points) {
    // A tap has `from` equal to `to`; the minimum of 1 gives it one stamp and avoids dividing by
    // zero.
    const float length = std::max(1.f, distance(from, to));
    step = std::max(1, step);
    // With a length of 10 and a step of 4, stamps fall at 0, 4 and 8.
    for (int along = 0; along < static_cast<int>(length); along += step) {
        sprite->setPosition(from + (to - from) * (along / length));
        if (rotate)
            sprite->setRotation(static_cast<float>(rng::next31() % 360));
        canvas().draw(sprite);
        if (points)
            points->push_back(sprite->position());
    }
}

} // namespace PintraDraw
