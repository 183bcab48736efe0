// The result display of the older road. It shows the finished pet, and leads on to the older room map.
#pragma once

#include "clinic/road/PetDisplay.h"
#include "engine/scene/Scene.h"

class DisplayScene : public PetDisplay {
public:
    /// `pet` is the finished pet on its background.
    static engine::Scene* scene(engine::Node* pet) {
        return engine::Scene::create(engine::make<DisplayScene>(pet));
    }
    explicit DisplayScene(engine::Node* pet);

private:
    void addBottomButtons();
    /// Puts a snapshot into the album.
    void saveButtonCallback();
    /// Goes on to the map.
    void replayButtonCallback();
};
