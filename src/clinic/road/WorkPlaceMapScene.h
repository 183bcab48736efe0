// The map of one pet's work place: a path that climbs past seven rooms and six mini-game stops. The pet walks
// to the frontier, the newest open place. At a stop a chest starts the mini game, and opens once that is won.
#pragma once

#include "clinic/road/ChestLayer.h"
#include "clinic/road/MapPlayerNode.h"
#include "clinic/road/MapScene.h"
#include "clinic/road/NextPlaceMark.h"
#include "clinic/road/WorkPlacePath.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/ScrollView.h"

class WorkPlaceMapScene : public MapScene,
                          public engine::ScrollViewDelegate,
                          public MapPlayerNodeDelegate,
                          public ChestLayerDelegate {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<WorkPlaceMapScene>()); }
    WorkPlaceMapScene();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void moveIsFinished(int index) override;
    void boxFinished(bool opened) override;

protected:
    void onEnter() override;

private:
    void addLandscape(engine::Node* content);
    void addPlaces(engine::Node* content);
    engine::Point roomButtonPoint(int room) const;
    /// Opens, greys or hides each place according to the frontier.
    void refreshbtn();
    void downUpAnimation(engine::Node* room);
    /// Puts the hand and the glow on the frontier, which leans towards the nearer edge of the map.
    void markFrontier();
    void scrollToFrontier();

    void selectRoom(const engine::Node* button);
    void selectGame(const engine::Node* button);

    bool isStopFrontier() const { return unlockedSubLevel_ % 2 == 1; }
    int newestRoom() const { return unlockedSubLevel_ / 2; }
    /// Places the walker, and starts what is due after the frontier has moved.
    void ChestHint();
    void walk(int from, int to);
    void offerClosedChest();
    /// Stores the package of a won stop, and shows it coming out of the chest.
    void OpenChest();
    void addChest(bool opened);

    MapPlayerNode* walker_;
    WorkPlacePath path_;
    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::ControlButton*> roomButtons_;
    std::vector<engine::ControlButton*> stopButtons_;
    engine::Weak<ChestLayer> chest_;
    NextPlaceMark nextMark_;
    int unlockedSubLevel_ = 0; ///< The frontier.
    bool firstEntry_ = true;
    bool stopsEnabled_ = true;
};
