// The service's chosen sticker, large, with its counts. One that is not stuck yet can be taken to its page.
#pragma once

#include "engine/scene/Scene.h"

namespace Sticker {

class STKDetail : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<STKDetail>()); }
    /// Chooses the sticker, and pushes the scene.
    static void open(int stickerId);
    STKDetail();

protected:
    void onEnter() override;

private:
    /// These two close it, after a moment and at once.
    void Mopub();
    void closeCall();
    void stickCall();
};

} // namespace Sticker
