// A picture that nodes are painted into. It starts transparent, and shows its picture centred on its
// position.
#pragma once

#include "engine/backend/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <initializer_list>

namespace engine {

class RenderTexture : public Sprite {
public:
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    /// Paints over what is there: `paint([&](Canvas& canvas) { canvas.draw(brush); })`. Stamps of one picture
    /// in one call make one batch.
    void paint(const std::function<void(Canvas&)>& drawing);
    /// Paints nodes, each by its own transform and not its ancestors'.
    void paint(std::initializer_list<Node*> nodes);
    void clear(Color color = colors::clear);

    Image image();
    /// Writes it to the save folder, as a JPEG if the name ends in ".jpg" and otherwise as a PNG.
    bool save(std::string_view name);
};

} // namespace engine
