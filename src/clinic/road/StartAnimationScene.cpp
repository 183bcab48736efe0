/*
 * Plays the story once and fades to the map through `goSkip`, which both the story's end and the
 * button call.
 */
#include "clinic/road/StartAnimationScene.h"

#include "clinic/road/NewMapScene.h"
#include "engine/action/Actions.h"
#include "toolkit/Build.h"

#include <utility>

using namespace engine;

StartAnimationScene::StartAnimationScene() {
    playStory("animation", {this, &StartAnimationScene::goSkip});

    auto* skip = addOnwardButton("new/ui/ui_skip_1.png", {this, &StartAnimationScene::goSkip});
    skip->setScale(0);
    skip->run(sequence(delay(4.4f), scaleTo(0.3f, 1.2f), scaleTo(0.1f, 1)));
}

/// The story may end while a skip is waiting.
void StartAnimationScene::goSkip() {
    // `exchange` returns the old value, so only the first call fades.
    if (!std::exchange(leaving_, true))
        fadeToScene(NewMapScene::scene());
}
