// A running scene on the null backend, and ways to let time pass and to touch it.
#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace engine {

class Stage : public testing::Test {
protected:
    Stage() {
        director().runScene(scene);
        step();
    }

    static void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            director().step();
    }
    static void wait(float seconds) { step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }
    static void touch(TouchPhase phase, Point at, int finger = 0) {
        director().post(TouchEvent{phase, finger, {at.x / windowSize().width, at.y / windowSize().height}});
        step();
    }
    static void tap(Point at = {10, 10}) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    /// A callback that appends a word to `events`.
    Callback<> note(std::string word) {
        return Callback<>::unowned([this, word] { events.push_back(word); });
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Where each child stands across, in order: the characters of a label drawn with pictures.
    static std::vector<float> childrenXs(const Node* node) {
        std::vector<float> xs;
        for (const Node* child : node->children())
            xs.push_back(child->x());
        return xs;
    }

    Ref<Scene> scene = Scene::create();
    std::vector<std::string> events;
};

} // namespace engine
