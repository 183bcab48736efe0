// The tip screen of a door: a picture of what happens in its room, the way in, and the way back to the map.
#pragma once

#include "clinic/road/Doors.h"
#include "clinic/road/StoryPage.h"

class SelectLevelTipLayer : public StoryPage {
public:
    static engine::Scene* scene(int doorIndex);
    explicit SelectLevelTipLayer(Door door);

private:
    void goStart();

    Door door_;
};
