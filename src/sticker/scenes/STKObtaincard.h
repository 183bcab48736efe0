// The celebration, with turning rays, of a finished page or of packages that were bought.
#pragma once

#include "engine/scene/Scene.h"

namespace Sticker {

class STKObtaincard : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<STKObtaincard>()); }
    STKObtaincard();

protected:
    void onEnter() override;

private:
    void addBackdrop();
    void addPrize();
    /// Starts the rays.
    void callfun();
    /// Back to the album, or past the shop to the front page.
    void removeScene();

    bool pageDone_;
    engine::Node* rays_ = nullptr;
};

} // namespace Sticker
