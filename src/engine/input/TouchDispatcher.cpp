#include "engine/input/TouchDispatcher.h"

#include "engine/core/Service.h"

#include <utility>

namespace engine {
namespace {

void tell(TouchHandler& handler, TouchPhase phase, const Touch& touch) {
    switch (phase) {
    case TouchPhase::Began: handler.touchBegan(touch); break;
    case TouchPhase::Moved: handler.touchMoved(touch); break;
    case TouchPhase::Ended: handler.touchEnded(touch); break;
    case TouchPhase::Cancelled: handler.touchCancelled(touch); break;
    }
}

std::uint16_t bitOf(const Touch& touch) {
    return static_cast<std::uint16_t>(1 << touch.finger);
}

} // namespace

TouchDispatcher& touchDispatcher() {
    return service<TouchDispatcher>();
}

void TouchDispatcher::add(TouchHandler* handler, int priority, TouchMode mode) {
    remove(handler);
    newcomers_.push_back({handler, priority, mode});
}

void TouchDispatcher::remove(const TouchHandler* handler) {
    std::erase_if(newcomers_, [&](const Entry& entry) { return entry.handler == handler; });
    for (auto& entry : entries_)
        if (entry.handler == handler)
            entry.handler = nullptr;
}

void TouchDispatcher::admitNewcomers() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.handler; });
    for (auto& entry : newcomers_)
        entries_.insert(std::ranges::lower_bound(entries_, entry.priority, {}, &Entry::priority), entry);
    newcomers_.clear();
}

void TouchDispatcher::dispatch(TouchPhase phase, int number, Point location) {
    if (number < 0 || number >= kMaxFingers)
        return;
    Finger& finger = fingers_[number];
    if (phase == TouchPhase::Began) {
        follow(finger, TouchPhase::Cancelled); // In case its lift was lost.
        finger = {.touch = {number, location, location, location}, .down = true};
        admitNewcomers();
        begin(finger);
    } else {
        finger.touch.previous = std::exchange(finger.touch.location, location);
        follow(finger, phase);
    }
}

void TouchDispatcher::cancelAll() {
    for (auto& finger : fingers_)
        follow(finger, TouchPhase::Cancelled);
}

void TouchDispatcher::begin(Finger& finger) {
    for (auto& entry : entries_) {
        if (!entry.handler || entry.mode == TouchMode::AllTouches || !entry.handler->touchBegan(finger.touch))
            continue;
        entry.claimed |= bitOf(finger.touch);
        if (entry.mode == TouchMode::Swallowing) {
            finger.swallowed = true;
            return;
        }
    }
    tellAllTouchesHandlers(finger, TouchPhase::Began);
}

void TouchDispatcher::follow(Finger& finger, TouchPhase phase) {
    if (!finger.down)
        return;
    finger.down = phase == TouchPhase::Moved;
    for (auto& entry : entries_) {
        if (!(entry.claimed & bitOf(finger.touch)))
            continue;
        if (!finger.down)
            entry.claimed &= ~bitOf(finger.touch);
        if (entry.handler)
            tell(*entry.handler, phase, finger.touch);
    }
    if (!finger.swallowed)
        tellAllTouchesHandlers(finger, phase);
}

void TouchDispatcher::tellAllTouchesHandlers(const Finger& finger, TouchPhase phase) {
    for (auto& entry : entries_)
        if (entry.handler && entry.mode == TouchMode::AllTouches)
            tell(*entry.handler, phase, finger.touch);
}

} // namespace engine
