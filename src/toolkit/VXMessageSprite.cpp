/*
 * Shows a translated text over a picture. The constructor and later changes both go through
 * `setText`, so each text is looked up in the language current at that call.
 */
#include "toolkit/VXMessageSprite.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"
#include "toolkit/WQLanguages.h"

using namespace engine;

namespace {
constexpr float kFadeSeconds = 0.3f;
}

// The box leaves 30 points on each side and 10 above and below: a 300 by 100 picture gives 240 by
// 80.
VXMessageSprite::VXMessageSprite(std::string_view picture, std::string_view text)
    : Sprite(picture), label_(addLabel(this, {},
                                       {.size = 20,
                                        .font = "Aria",
                                        .box = {width() - 60, height() - 20},
                                        .verticalAlign = VerticalAlign::Middle},
                                       {104, 81, 51}, kMiddle)) {
    setText(text);
}

void VXMessageSprite::setText(std::string_view text) {
    label_->setText(WQLanguages::curLanguages()->valueForString(text));
}

void VXMessageSprite::fadeIn() {
    run(engine::fadeIn(kFadeSeconds));
    // The label runs its own fade of the same length.
    label_->run(engine::fadeIn(kFadeSeconds));
}

void VXMessageSprite::fadeOut() {
    run(engine::fadeOut(kFadeSeconds));
    label_->run(engine::fadeOut(kFadeSeconds));
}
