/*
 * Sets up the page with its controls out of sight, plays the pet's story, and brings the controls
 * in when the story calls showControls. Going on fades to the work place, while going back
 * switches at once.
 */
#include "clinic/road/AnimationIntroductionScene.h"

#include "clinic/road/NewMapScene.h"
#include "clinic/road/WorkPlaceMapScene.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

void goStart() {
    fadeToScene(WorkPlaceMapScene::scene());
}

void goBack() {
    director().replaceScene(NewMapScene::scene());
}

} // namespace

AnimationIntroductionScene::AnimationIntroductionScene(PetKind kind)
    : panel_(addPanel()), continueItem_(addOnwardButton(kContinuePicture, {this, goStart})),
      closeItem_(addCloseButton({this, goBack})) {
    panel_->setOpacity(0);
    continueItem_->setScale(0.01f);
    closeItem_->setScale(0.01f);
    playStory(petWord(kind), {this, &AnimationIntroductionScene::showControls});
}

// The panel fades in first, the close button grows from 0.4 to 0.8 seconds, and the continue
// button from 0.8 to 1.2.
void AnimationIntroductionScene::showControls() {
    const auto grow = eased(ease::backOut, scaleTo(0.4f, 1));
    panel_->run(fadeIn(0.4f));
    closeItem_->run(sequence(delay(0.4f), grow));
    continueItem_->run(sequence(delay(0.8f), grow));
    loadCB(1.1f);
}
