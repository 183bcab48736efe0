/*
 * Offers four kinds of play and leads to the scene of the picked one. goOn waits a moment, then
 * nextScene records the choice in the shared game state and fades to the scene that sceneOf builds
 * for it.
 */
#include "clinic/older/VQ_SelectNursing.h"

#include "clinic/older/VQ_BabyDoctor.h"
#include "clinic/older/VQ_SpaScene.h"
#include "clinic/road/Doors.h"
#include "engine/scene/PictureCache.h"
#include "state/GameSharedService.h"
#include "toolkit/Build.h"

using namespace engine;

namespace {

// The page's choice is cast straight to this type, so the values start at 1 and follow the order
// of the options in kPage. Choice 2 is Bath, the second option; a reordering has to be made in
// both places.
enum class Play { Care = 1, Bath, Doctor, DressUp };

Scene* sceneOf(Play play) {
    switch (play) {
    case Play::Care: return doors::sceneBehind(Door::Feeding);
    case Play::Bath: return VQ_SpaScene::scene();
    case Play::Doctor: return VQ_BabyDoctor::scene();
    case Play::DressUp: return doors::sceneBehind(Door::DressUp);
    }
    // Reached by a number that is no enumerator, such as 0. nextScene then stays on this page.
    return nullptr;
}

} // namespace

constexpr ChoiceScene::Page VQ_SelectNursing::kPage{.background = "ui_bg_3.png",
                                                    .options = {{{"care", {-0.3, 1.1}},
                                                                 {"bath", {0.3, 0.39}},
                                                                 {"doctor", {-0.3, -0.33}},
                                                                 {"dressup", {0.3, -1.05}}}},
                                                    .checkPlace = {0.8, 0.35},
                                                    .checkScale = 1};

Scene* VQ_SelectNursing::scene() {
    pictures().removeUnused();
    return Scene::create(make<VQ_SelectNursing>());
}

VQ_SelectNursing::VQ_SelectNursing() : ChoiceScene(kPage) {
    nextItem()->setPosition(size().at(1, 1) - nextItem()->size().at(0.5, 0.7));
    miniGameButton()->setPosition({0.22 * width(), 0.8 * miniGameButton()->height()});
}

void VQ_SelectNursing::goOn() {
    scheduleOnce("nextScene", 0.4f, {this, &VQ_SelectNursing::nextScene});
}

void VQ_SelectNursing::nextScene() {
    GameSharedService::getGameInstance()->selectedPlay = choice();
    if (Scene* play = sceneOf(static_cast<Play>(choice())))
        fadeToScene(play, 0.2f);
}
