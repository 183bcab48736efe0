// The swarm as the nodes of a running scene.
#pragma once

#include "engine/scene/Scene.h"

namespace bench {

class EngineSwarm {
public:
    explicit EngineSwarm(int count);

    /// Moves every sprite, steps the game and draws it.
    void draw(int frame);

private:
    engine::Ref<engine::Scene> scene_ = engine::Scene::create();
};

} // namespace bench
