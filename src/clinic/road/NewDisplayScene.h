// The result display, on which every play ends. It shows the finished pet, and its next button opens the
// settlement, from which the road goes on.
#pragma once

#include "clinic/road/PetDisplay.h"
#include "engine/scene/Scene.h"

class NewDisplayScene : public PetDisplay {
public:
    /// `pet` is the finished pet on its background.
    static engine::Scene* scene(engine::Node* pet) {
        return engine::Scene::create(engine::make<NewDisplayScene>(pet));
    }
    explicit NewDisplayScene(engine::Node* pet);

private:
    void addTopButtons();
    /// Shares a snapshot.
    void saveButtonCallback();
    /// Opens the settlement.
    void replayButtonCallback();
    void toNextScene();
    void toRetryScene();

    int subLevel_; ///< Of the room that was just played.
};
