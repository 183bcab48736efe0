/*
 * Lets the syringe inject once. treat() sets used_, and from then on pickedUp() and
 * lookForTarget() no longer pass anything on to AimedTool. During the injection the plunger's
 * slide and the cropping of the liquid run side by side for the same kSeconds; the end of the
 * slide calls toolBazhenCallBack(), which restores the desk scale, sends the tool home and reports
 * it done.
 */
#include "clinic/doctor/tools/Syringe.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

constexpr float kSeconds = 2.2f;
constexpr int kLiquidFrames = 11;
// As fractions of the pictures' height: where the liquid starts below the needle's tip, and how long it is.
constexpr float kLiquidTop = 0.38095f;
constexpr float kLiquidLength = 0.23f;

} // namespace

Syringe::Syringe(Surgery& surgery, float deskScale)
    : AimedTool(surgery, {"ys_tool_zsq_1.png"}),
      plunger_(addSprite(this, "ys_tool_zsq_4.png", fraction(0.5, 0.5 - 0.2202), -1)),
      liquid_(addSprite(this, "ys_tool_zsq_3.png", kMiddle, -2)), deskScale_(deskScale) {
    setRotation(45);
    setScale(deskScale);
}

void Syringe::didStartMovingSprite(VXTouchableSprite* sprite) {
    AimedTool::didStartMovingSprite(sprite);
    // A locked syringe is not picked up, so it keeps its desk size.
    if (isLocked())
        setScale(deskScale_);
}

void Syringe::didEndMovingSprite(VXTouchableSprite* sprite) {
    setScale(deskScale_);
    AimedTool::didEndMovingSprite(sprite);
}

void Syringe::pickedUp() {
    if (!used_)
        AimedTool::pickedUp();
}

void Syringe::lookForTarget() {
    if (!used_)
        AimedTool::lookForTarget();
}

void Syringe::arriving() {
    moveInto(this, surgery_.pet, 12);
    surgery_.pet->playUnhappyAnimation();
}

void Syringe::treat() {
    used_ = true;
    drainLiquid();
    plunger_->run(sequence(moveTo(kSeconds, size().center()), call(this, &Syringe::toolBazhenCallBack)));
}

/// The column hangs from the top of the barrel, and each frame starts further down in its picture.
void Syringe::drainLiquid() {
    // The full size is read before the first crop and copied into the lambda, which still runs
    // after this function has returned.
    const Size whole = liquid_->size();
    liquid_->setZ(-1);
    liquid_->setAnchor(anchor::topLeft);
    liquid_->setPosition({0, height() - whole.height * kLiquidTop});
    const auto showLeft = [whole](Node& liquid, float progress) {
        // The frames run from 0 to 10. Progress 0.5 gives frame 5 and a top at 0.38095 + 0.23 * 5
        // / 10 = 0.49595 of the height; progress 1 would give 11, which the minimum holds at 10.
        const int frame = std::min(static_cast<int>(progress * kLiquidFrames), kLiquidFrames - 1);
        const float top = whole.height * (kLiquidTop + kLiquidLength * frame / (kLiquidFrames - 1));
        static_cast<Sprite&>(liquid).setTextureRect({0, top, whole.width, whole.height - top});
    };
    showLeft(*liquid_, 0);
    liquid_->run(animateWith(kSeconds, showLeft));
}

void Syringe::toolBazhenCallBack() {
    setScale(deskScale_);
    goHome(0.5f, 0.5f);
    onDone();
}

void Syringe::backOnDesk() {
    surgery_.pet->playZhayanAnimation();
    surgery_.pet->hush();
}
