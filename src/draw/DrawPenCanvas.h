// Holds the paint, and stamps the brush along the path of every touch that nothing else takes. A stroke's
// centre line waits in an auxiliary texture above the main one until the finger lifts, so that the rest of
// the stroke never covers it.
#pragma once

#include "draw/Brush.h"
#include "engine/scene/RenderTexture.h"

namespace PintraDraw {

class DrawPenCanvas : public engine::Node {
public:
    /// Its anchor is in the middle, and it starts with a grey pencil.
    static DrawPenCanvas* create(int width, int height) {
        return engine::make<DrawPenCanvas>(engine::Size{width, height});
    }
    explicit DrawPenCanvas(engine::Size size);

    Brush* getBrush() const { return brush_; }
    /// Takes the brush's settings as they are now. One whose picture does not load paints nothing.
    void setBrush(Brush* brush);

    engine::RenderTexture* getRenderTexture() const { return main_.texture; }
    engine::RenderTexture* getAuxRenderTexture() const { return aux_.texture; }

    /// Turns the node, centred, into paint. It may be null.
    void setStartNode(engine::Node* node);
    void clear(engine::Color color);

    // The steps of a stroke, in the canvas's own coordinates.

    void touchBeganAtPoint(engine::Point point) { stamp(point, point); }
    void touchMovedAtPoint(engine::Point from, engine::Point to);
    void endStroke();

    /// Stamps the sprite every `step` points from `from`, into the texture that is being painted; a step
    /// below 1 is taken as 1. `to` is left to the next line. The places are added to `points`, if given.
    static void drawLine(engine::Point from, engine::Point to, engine::Sprite* sprite, int step, bool rotate,
                         std::vector<engine::Point>* points = nullptr);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch&) override { endStroke(); }
    /// A cancelled touch leaves the stroke as it is: its centre line waits on top until the next one lifts.
    void touchCancelled(const engine::Touch&) override {}

private:
    /// A texture, and the brush's sprites that go into it.
    struct Coat {
        engine::RenderTexture* texture;
        std::vector<engine::Ref<engine::Sprite>> sprites;
    };

    void stamp(engine::Point from, engine::Point to);

    engine::Ref<Brush> brush_;
    Coat main_;
    Coat aux_;
};

} // namespace PintraDraw
