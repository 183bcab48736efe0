/*
 * Moves a container with the nurse and her bubble, which starts one `kSlide` to the left; the
 * bubble opens after the slide. `nurseHide` moves back by the same distance from wherever she is,
 * so it has to follow a completed `nurseShow`.
 */
#include "clinic/road/NurseNode.h"

#include "engine/action/Actions.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {
constexpr Point kSlide{250, 0};
}

NurseNode::NurseNode()
    : container_(addAt(this, Node::create(), -kSlide)),
      nurseAnimation_(addAt(container_, Rig::create("animation/nurse/skeleton.json", 0.5f), {50, 100}, 1)),
      bubble_(addSprite(container_, "new/ui/ui_dhk.png", {105, 100}, 0, {0.02, 0.39})),
      bubblePicture_(addSprite(bubble_, "new/ui/ui_wzz_1.png", fraction(0.57, 0.5))),
      wordLabel_(addLabel(bubble_, "", {.size = 25, .font = "MicrosoftNewTaiLue-Bold"}, {255, 95, 95},
                          fraction(0.33, 0.6))) {
    nurseAnimation_->setScaleX(-1);
    bubble_->setScale(0);
}

void NurseNode::nurseShow() {
    nurseAnimation_->play("stand_normal", Rig::Loop::Once);
    // Speech starts 0.3 + 0.5 = 0.8 s after the call. The word is read only then, so `setWord`
    // must come before that.
    container_->run(sequence(moveBy(0.3f, kSlide), delay(0.5f), call(this, &NurseNode::nurseSpeak)));
}

void NurseNode::nurseSpeak() {
    wordLabel_->setText(word_);
    if (word_.empty())
        bubblePicture_->setPicture("new/ui/ui_wzz_2.png");
    bubble_->run(scaleTo(0.2f, 1));
    nurseAnimation_->play("stand_talk", Rig::Loop::Forever);
}

void NurseNode::nurseHide() {
    container_->run(sequence(delay(0.1f), moveBy(0.3f, -kSlide)));
    bubble_->run(scaleTo(0.3f, 0));
}
