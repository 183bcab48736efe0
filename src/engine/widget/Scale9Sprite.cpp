#include "engine/widget/Scale9Sprite.h"

#include "engine/scene/Canvas.h"

#include <array>

namespace engine {
namespace {

/// The four lines that cut `length` into an end, a middle and an end. The ends shrink if they do not fit.
std::array<float, 4> cuts(float length, float end) {
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

} // namespace

void Scale9Sprite::draw(Canvas& canvas, const Transform& toCanvas) {
    const Rect source = picture().rect;
    if (!picture() || size() == source.size())
        return Sprite::draw(canvas, toCanvas);

    const Size third = source.size() / 3;
    const auto xs = cuts(width(), third.width);
    const auto ys = cuts(height(), third.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            canvas.drawQuad(toCanvas, area, picture().texture,
                            {source.origin() + third.at(column, 2 - row), third}, tint(), blend());
        }
    }
}

} // namespace engine
