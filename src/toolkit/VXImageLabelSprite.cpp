/*
 * Lays out digit labels and makes them count. `setTextWithSpace` does the drawing for both
 * classes. The counting label keeps its goal apart from what it shows: `setText` moves the goal,
 * and the action feeds `displayString` with the numbers between.
 */
#include "toolkit/VXImageLabelSprite.h"

#include "engine/action/Actions.h"

#include <cstdlib>

using namespace engine;

namespace {
// Lets a new text find the running count and stop it.
constexpr int kCountTag = 1;
}

VXImageLabelSprite* VXImageLabelSprite::createNumber(std::string_view pattern, int number, Align alignment,
                                                     float space) {
    auto* label = node();
    label->mapDigits(pattern);
    label->setAlignment(alignment);
    label->setTextWithSpace(std::to_string(number), space, alignment);
    return label;
}

void VXImageLabelSprite::setTextWithSpace(std::string_view text, float space, Align alignment) {
    space_ = text.size() < 2 ? 0 : space;
    layOut(text, space_, alignment, glyphAnchor_);
}

VXImageLabelSpriteFormated* VXImageLabelSpriteFormated::create(Align alignment) {
    auto* label = make<VXImageLabelSpriteFormated>();
    label->setAlignment(alignment);
    return label;
}

void VXImageLabelSpriteFormated::setText(std::string_view text, float seconds) {
    if (text == target_)
        return;
    // Read before the target changes. An empty target reads as 0, so a first count starts there.
    const std::int64_t from = std::atoll(target_.c_str());
    target_ = text;
    stopAction(kCountTag);
    if (seconds == 0)
        displayString(target_);
    else
        run(VXImageLabelSpriteFromTo{seconds, from, std::atoll(target_.c_str())}.action(), kCountTag);
}

void VXImageLabelSpriteFormated::displayString(std::string_view text) {
    // A slow count yields the same whole number on many steps, which need no new layout.
    if (text != shownText())
        VXImageLabelSprite::setText(text);
}

Action VXImageLabelSpriteFromTo::action() const {
    // The step is cut to a whole number: from 100 to 150, a progress of 0.29 gives 14.5 and shows
    // 114.
    return animateWith(
        seconds, [from = from, span = static_cast<float>(to - from)](Node& node, float progress) {
            if (auto* label = dynamic_cast<VXImageLabelSpriteFormated*>(&node))
                label->displayString(std::to_string(from + static_cast<std::int64_t>(span * progress)));
        });
}
