// The pet that walks the work-place map, from waypoint to waypoint.
#pragma once

#include "engine/scene/Sprite.h"

class MapPlayerNodeDelegate : public virtual engine::Tracked {
public:
    virtual void moveIsFinished(int index) = 0;
};

class MapPlayerNode : public engine::Node {
public:
    enum class EndFaceDirection { Left = 1, Right };

    /// `walkerKind` is the number in the names of its pictures. `speed` is in half points a second.
    static MapPlayerNode* create(int walkerKind, float speed) {
        return engine::make<MapPlayerNode>(walkerKind, speed);
    }
    MapPlayerNode(int walkerKind, float speed);

    void setDelegate(MapPlayerNodeDelegate* delegate) { delegate_ = delegate; }
    void setWaypoints(std::vector<engine::Point> waypoints) { waypoints_ = std::move(waypoints); }
    float figureHeight() const { return figure_->height(); }

    /// The first step starts from wherever it stands.
    void moveFromTo(int from, int to, EndFaceDirection face);
    /// Gives up any walk, without telling the delegate.
    void standAt(int index, EndFaceDirection face);

private:
    std::string frame(int number) const;
    void setStopDirection(EndFaceDirection face);

    int walkerKind_;
    float speed_;
    engine::Sprite* figure_;
    std::vector<engine::Point> waypoints_;
    engine::Weak<MapPlayerNodeDelegate> delegate_;
};
