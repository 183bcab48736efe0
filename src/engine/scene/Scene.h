// The root of one screen's tree, which the director shows.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    /// Holding `content` at z 0, if there is any.
    static Scene* create(Node* content = nullptr) {
        auto* scene = make<Scene>();
        scene->addChild(content);
        return scene;
    }
};

} // namespace engine
