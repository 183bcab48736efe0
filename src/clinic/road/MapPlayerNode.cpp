/*
 * Walks a figure along numbered waypoints, one step at a time. A finished step calls `moveFromTo`
 * again with the next index, until start and goal match and the delegate hears of the arrival. The
 * node itself moves, while its child figure runs the leg pictures and is mirrored.
 */
#include "clinic/road/MapPlayerNode.h"

#include "engine/action/Actions.h"

#include <fmt/core.h>

using namespace engine;

MapPlayerNode::MapPlayerNode(int walkerKind, float speed)
    : walkerKind_(walkerKind), speed_(speed), figure_(addChild(Sprite::create(frame(1)))) {}

std::string MapPlayerNode::frame(int number) const {
    return fmt::format("newmap/workplacemap/work_rw{}_{}.png", walkerKind_, number);
}

void MapPlayerNode::moveFromTo(int from, int to, EndFaceDirection face) {
    if (from == to) {
        setStopDirection(face);
        if (delegate_)
            delegate_->moveIsFinished(to);
        return;
    }
    const int next = from < to ? from + 1 : from - 1;
    const Point step = waypoints_[next] - waypoints_[from];
    // A step straight down or down to the right keeps the last facing.
    if (step.x < 0)
        figure_->setScaleX(-1);
    else if (step.y >= 0)
        figure_->setScaleX(1);

    // Otherwise each step would add another endless animation to the figure.
    figure_->stopAllActions();
    figure_->run(forever(animate({frame(1), frame(2), frame(3)}, 0.2f)));
    // Waypoints 100 points apart at speed 100 take 100 / 50 = 2 s.
    run(sequence(moveTo(step.length() / (speed_ / 2), waypoints_[next]),
                 call(this, [=, this] { moveFromTo(next, to, face); })));
}

void MapPlayerNode::standAt(int index, EndFaceDirection face) {
    stopAllActions();
    setPosition(waypoints_[index]);
    setStopDirection(face);
}

void MapPlayerNode::setStopDirection(EndFaceDirection face) {
    figure_->stopAllActions();
    figure_->setPicture(frame(1));
    figure_->setScaleX(face == EndFaceDirection::Left ? -1 : 1);
}
