// The pulsing sign at the older map's next closed room: its name over a button with its price. Its tail
// points down at the room, from the side of the path that the room's bubble is on.
#pragma once

#include "clinic/older/MapRooms.h"
#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"

class UnlockSign : public engine::Node {
public:
    /// The board is drawn smaller than its picture, so that it fits between the rooms.
    static constexpr float kBoardScale = 0.7f;

    UnlockSign();

    engine::ControlButton* button() const { return button_; }
    /// `name` is the number of the name's picture. A sign left of the path has its tail on the right.
    void offer(const MapRoom& room, int name, bool leftOfPath);
    void pulse();
    /// Where a hand below the sign should point, from the tip of the tail, in points.
    engine::Point handPlace() const;

private:
    engine::Sprite* board_;
    engine::ControlButton* button_;
    engine::Label* diamonds_;
    engine::Label* coins_;
    engine::Sprite* name_;
};
