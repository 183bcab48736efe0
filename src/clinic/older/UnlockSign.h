// The pulsing sign at the older map's next closed room: its name over a button with its price. It stands on
// the tip of its tail.
#pragma once

#include "clinic/older/MapRooms.h"
#include "engine/scene/Label.h"
#include "engine/widget/ControlButton.h"

class UnlockSign : public engine::Node {
public:
    UnlockSign();

    engine::ControlButton* button() const { return button_; }
    /// `name` is the number of the name's picture.
    void offer(const MapRoom& room, int name);
    void pulse();

private:
    engine::Sprite* board_;
    engine::ControlButton* button_;
    engine::Label* diamonds_;
    engine::Label* coins_;
    engine::Sprite* name_;
};
