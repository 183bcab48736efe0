// The pet-room map: the homes of the four pets, which are unlocked one after another.
#pragma once

#include "clinic/road/MapScene.h"
#include "clinic/road/NextPlaceMark.h"
#include "state/PetKind.h"

class NewMapScene : public MapScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<NewMapScene>()); }
    NewMapScene();

protected:
    void onEnter() override;

private:
    engine::Node* addRoom(engine::Node* map, PetKind kind, bool unlocked);
    void selectRoom(PetKind kind);
    /// Celebrates a room that was unlocked since the last visit.
    void upgradeAnimation(engine::Node* room, PetKind kind);
    /// Points at the newest room, whose work place is still to be played.
    void markNewest(engine::Node* room, PetKind kind);

    NextPlaceMark nextMark_;
};
