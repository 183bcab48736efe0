// Three seconds of the pets dancing on a stage, for a host that has no videos to show. It covers the scene,
// and keeps touches and keys to itself.
#pragma once

#include "engine/scene/Layer.h"

class Interlude : public engine::Layer {
public:
    /// `ended` hears true if it was watched to the end, and false if it was closed early.
    static Interlude* play(engine::Callback<bool> ended);
    explicit Interlude(engine::Callback<bool> ended);

    bool touchBegan(const engine::Touch&) override { return true; }
    void backKeyPressed() override { end(false); }
    bool isModalForKeys() const override { return true; }

private:
    void addDancers();
    void addProgressBar();
    void end(bool watched);

    engine::Callback<bool> ended_;
};
