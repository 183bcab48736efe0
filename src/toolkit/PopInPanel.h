// A picture panel that pops in as it enters the stage. It sits in a container of its own, which it removes
// when it has shrunk away.
#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

class PopInPanel : public engine::Sprite {
public:
    explicit PopInPanel(std::string_view picture) : Sprite(picture) {}

protected:
    void onEnter() override {
        setScale(0.1f);
        run(engine::sequence(engine::scaleTo(0.2f, 1.1f), engine::scaleTo(0.1f, 1)));
    }
    void shrinkAway() {
        run(engine::sequence(engine::scaleTo(0.1f, 1.1f), engine::scaleTo(0.2f, 0.1f),
                             engine::call(parent(), &Node::removeFromParent)));
    }
};
