/*
 * Builds one scene of equal sprites that share a picture, then poses and draws them through the
 * director for each frame.
 */
#include "bench/EngineSwarm.h"

#include "bench/Swarm.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace bench {

using namespace engine;

EngineSwarm::EngineSwarm(int count) {
    const auto picture = Picture::of(Texture::fromImage(spriteImage()));
    for (int i = 0; i < count; ++i)
        scene_->addChild(Sprite::create(picture))->setOpacity(kTint.a);
    director().runScene(scene_);
    director().step();
}

void EngineSwarm::draw(int frame) {
    // A sprite's number is its place among the children, so each keeps its own path.
    for (int i = 0; Node * sprite : scene_->children()) {
        const auto [center, degrees] = poseOf(i++, frame);
        // Poses are in pixels, and the division by the density turns them into the scene's units.
        sprite->setPosition(center / Texture::kDensity);
        sprite->setRotation(degrees);
    }
    director().step();
    director().draw();
}

} // namespace bench
