/*
 * Measures what a node draws by comparing a frame that shows it with one where it is hidden.
 * `pixelsOf` makes that comparison, `drawnBox` turns its pixels into a box in design points, and
 * the other checks build on these two. The player has to render pixels, and the node has to be
 * visible at the start, since it is made visible at the end whatever it was before.
 */
#include "support/Drawn.h"

#include "engine/scene/Director.h"
#include "engine/widget/Control.h"

#include <algorithm>

using namespace engine;

std::vector<bool> way::pixelsOf(drive::Player& player, Node* node, Children children) {
    // Left out, the children are hidden in both frames and so change nothing.
    std::vector<Node*> hidden;
    if (children == Children::Left)
        for (Node* child : node->children())
            if (child->isVisible()) {
                // Only children that were visible are noted, so those hidden before stay hidden
                // afterwards.
                child->setVisible(false);
                hidden.push_back(child);
            }
    const Image with = player.image();
    node->setVisible(false);
    const Image without = player.image();
    node->setVisible(true);
    for (Node* child : hidden)
        child->setVisible(true);
    std::vector<bool> drawn(with.pixels.size());
    // A pixel where the node draws the same colour as what lies behind it counts as not drawn.
    std::transform(with.pixels.begin(), with.pixels.end(), without.pixels.begin(), drawn.begin(),
                   std::not_equal_to{});
    return drawn;
}

Rect way::drawnBox(drive::Player& player, Node* node, Children children) {
    const auto drawn = pixelsOf(player, node, children);
    const int width = player.image().width;
    const int height = static_cast<int>(drawn.size()) / width;
    // These values lie outside the frame, so the first drawn pixel replaces them; if nothing is
    // drawn, width and height come out negative.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (drawn[static_cast<std::size_t>(y) * width + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const float scale = static_cast<float>(width) / windowSize().width;
    // Rows count from the top but design points from the bottom. At scale 2 with 960 rows, rows
    // 900 to 939 give a y of (960 - 1 - 939) / 2 = 10 and a height of 20.
    return {left / scale, (height - 1 - bottom) / scale, (right - left + 1) / scale,
            (bottom - top + 1) / scale};
}

float way::widthGrowthWhileHeld(drive::Player& player, const drive::Shown& shown) {
    Node* face = shown.node.get();
    const float resting = drawnBox(player, face).width;
    player.down(shown);
    player.step();
    // A button held shows its pressed picture, where it has one, in place of the one at rest.
    for (const Node* up = face->parent(); up; up = up->parent())
        if (const auto* button = dynamic_cast<const Control*>(up)) {
            if (button->face(Look::Normal) == face && button->face(Look::Pressed))
                face = button->face(Look::Pressed);
            // Only the nearest control above the picture is asked.
            break;
        }
    return drawnBox(player, face).width / resting;
}

int way::sharedPixels(drive::Player& player, Node* one, Node* other) {
    other->setVisible(false);
    const auto byOne = pixelsOf(player, one);
    other->setVisible(true);
    one->setVisible(false);
    const auto byOther = pixelsOf(player, other);
    one->setVisible(true);
    int both = 0;
    for (std::size_t i = 0; i < byOne.size(); ++i)
        both += byOne[i] && byOther[i];
    return both;
}

way::Fill way::fillOf(drive::Player& player, Node* node) {
    const Rect drawn = drawnBox(player, node);
    const Rect box = node->worldBox();
    // The margin is negative where the node draws beyond its box.
    return {drawn.center() - box.center(), {box.width - drawn.width, box.height - drawn.height}};
}

testing::AssertionResult way::showsAtItsPlace(drive::Player& player, Node* node, float offset, float margin) {
    const Fill fill = fillOf(player, node);
    if (fill.offset.length() < offset && std::max(fill.margin.width, fill.margin.height) < margin)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "it shows " << fill.offset.length() << " from its place, with " << fill.margin.width << " by "
           << fill.margin.height << " of its box empty";
}
