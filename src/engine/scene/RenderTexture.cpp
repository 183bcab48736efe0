/*
 * Draws nodes into a texture that the sprite itself shows. Clearing, painting a list of nodes and
 * reading pixels back all pass through the paint method that takes a function, so they share its
 * handling of the target. Saving builds on reading back.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/io/SaveFolder.h"
#include "engine/scene/PictureCache.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : Sprite(Picture::of(Texture::target(size))) {}

// Without a target the function is not called, so image() then returns an empty Image.
void RenderTexture::paint(const std::function<void(Canvas&)>& drawing) {
    const Texture* target = picture().texture;
    if (!target)
        return;
    // It may be a child of what is painted, and a texture cannot be drawn into itself.
    const bool wasVisible = isVisible();
    setVisible(false);
    canvas().pushTarget(target, target->size());
    drawing(canvas());
    canvas().popTarget();
    setVisible(wasVisible);
}

void RenderTexture::paint(std::initializer_list<Node*> nodes) {
    paint([nodes](Canvas& canvas) {
        for (Node* node : nodes)
            canvas.draw(node);
    });
}

void RenderTexture::clear(Color color) {
    paint([color](Canvas& canvas) { canvas.clear(color); });
}

Image RenderTexture::image() {
    Image image;
    paint([&](Canvas& canvas) { image = canvas.read(); });
    return image;
}

bool RenderTexture::save(std::string_view name) {
    std::string bytes = encodeImage(image(), name.ends_with(".jpg") ? ImageFormat::Jpeg : ImageFormat::Png);
    if (bytes.empty())
        return false;
    saveFolder().write(std::string(name), std::move(bytes));
    // The cache may still hold a texture or a noted failure for this path, and would return that
    // instead of the new file.
    pictures().forget(saveFolder().pathOf(std::string(name)));
    return true;
}

} // namespace engine
