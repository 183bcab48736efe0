/*
 * Adds the buttons around the pet that PetDisplay shows. The constructor places the pulsing next
 * button, then addBottomButtons adds the row below. Saving keeps the scene open, while the next
 * button fades to the map.
 */
#include "clinic/older/DisplayScene.h"

#include "bridge/ZQSharers.h"
#include "clinic/older/VQ_MapScene.h"
#include "clinic/road/PortalButton.h"
#include "engine/action/Actions.h"

using namespace engine;

DisplayScene::DisplayScene(Node* pet) : PetDisplay(pet, "DisplayScene") {
    auto* next = addButton(this, {"new/ui/ui_fhd_1.png", "new/ui/ui_fhd_2.png"}, {},
                           {this, &DisplayScene::replayButtonCallback}, {.z = 1});
    // Set after creation, because the distance from the corner is measured in the button's own
    // size.
    next->setPosition(size().at(1, 1) - next->size().at(0.5, 0.55));
    // One round takes 0.8 + 0.2 + 0.2 + 0.5 = 1.7 seconds.
    next->run(forever(sequence(delay(0.8f), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(0.5f))));
    addBottomButtons();
}

void DisplayScene::addBottomButtons() {
    auto* save = addButton(this, {"new/ui/ui_save_1.png", "new/ui/ui_save_2.png"}, kSizeDevice.at(0.5, 0),
                           {this, &DisplayScene::saveButtonCallback}, {.sound = kMainButtonSound, .z = 1});
    auto* more = addButton(this, {"new/ui/ui_moregames_1.png", "new/ui/ui_moregames_2.png"},
                           kSizeDevice.at(0.85, 0), {this, &PetDisplay::moreGamesClick}, {.z = 1});
    for (Node* button : {save, more})
        button->setY(0.4f * button->width());

    // Its height comes from the save button's width, so that button must exist first: a width of
    // 100 puts this one at 44 and the save button at 40.
    addPortalButton(this, {"new/ui/ui_play_1.png", "new/ui/ui_play_2.png"},
                    {0.15 * kSizeDevice.width, 0.44 * save->width()},
                    {.radius = 0.7f, .startDelay = 2, .centre = fraction(0.48, 0.5)})
        ->setScale(0.8f);
}

void DisplayScene::saveButtonCallback() {
    ZQSharers::saveToAlbumWithFile(saveCanvas());
}

void DisplayScene::replayButtonCallback() {
    fadeToScene(VQ_MapScene::scene());
}
