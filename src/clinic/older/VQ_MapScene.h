// The older map: six rooms along a path that scrolls up and down. An open room leads to the hall, and the
// next closed one can be bought with coins and diamonds.
#pragma once

#include "clinic/road/MapScene.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/ScrollView.h"

class UnlockSign;

class VQ_MapScene : public MapScene, public engine::ScrollViewDelegate {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<VQ_MapScene>()); }
    VQ_MapScene();

    /// While the map is dragged, its buttons take no touches.
    void scrollViewDidScroll(engine::ScrollView* view) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Room {
        engine::ControlButton* button;
        engine::Sprite* bubble;
        engine::ControlButton* bubbleButton;
    };

    engine::Point onMap(engine::Point place) const { return tile_.at(place.x, place.y); }
    bool hasClosedRoom() const;

    void addGround();
    void addRoom(int index);
    void addSign();
    void openRoom(int index);
    /// Stands the sign in the place of the next closed room's bubble.
    void offerNextRoom(int name);
    void markRoom(int index);
    void scrollToNewestRoom();

    void selectRoom(int index);
    /// Buys the next room.
    void unlocLevel();
    void revealBoughtRoom();
    void celebrate();
    /// Has the hand point at the sign, if the coins are enough.
    void unlockTip();

    int maxLevel_; ///< The number of open rooms, and so the index of the next closed one.
    engine::ScrollView* scrollView_;
    engine::Size tile_; ///< Of one of the map's pictures.
    std::vector<Room> rooms_;
    engine::Ref<engine::Sprite> roomMarker_;
    UnlockSign* sign_ = nullptr;
    bool revealing_ = false; ///< From a purchase until its room shows open.
    engine::Sprite* tip_ = nullptr;
};
