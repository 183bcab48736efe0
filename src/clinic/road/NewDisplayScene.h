// The result display, on which every play ends. It shows the finished pet, and its next button opens the
// settlement, from which the road goes on.
#pragma once

#include "clinic/road/PetDisplay.h"
#include "engine/scene/Scene.h"

class NewDisplayScene : public PetDisplay {
public:
    /// `pet` is the finished pet on its background.
    static engine::Scene* scene(engine::Node* pet);

    /// Layers of the design size hung from the window's top corners and the middle of its top edge.
    struct TopLayers {
        engine::Layer *left, *right, *centre;
    };
    /// The top layers hold the buttons that stand along the window's top.
    NewDisplayScene(engine::Node* pet, TopLayers top);

private:
    void addTopButtons(TopLayers top);
    /// Shares a snapshot.
    void saveButtonCallback();
    /// Opens the settlement.
    void replayButtonCallback();
    void toNextScene();
    void toRetryScene();

    int subLevel_; ///< Of the room that was just played.
};
