// A card of the memory game, which turns over on the spot.
#pragma once

#include "engine/widget/MenuItem.h"

class MiniGameCardItem : public engine::MenuItem {
public:
    enum class State { FaceUp, FaceDown, Turning };

    MiniGameCardItem(int type, engine::Callback<engine::Node*> tapped);

    State state() const { return state_; }
    bool isPair(const MiniGameCardItem* other) const { return type_ == other->type_; }

    /// `shown` is called when the front has been seen for half a second.
    void turnFront(engine::Callback<> shown = {});
    void turnBack();

private:
    engine::Action turnTo(std::string picture);

    int type_;
    State state_ = State::FaceDown;
};
