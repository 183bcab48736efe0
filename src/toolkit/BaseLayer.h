// A base for scene layers: named sub-layers held against the window's edges, a background, a strip for the
// banner, and a curtain that blocks every touch.
#pragma once

#include "toolkit/Layout.h"
#include "toolkit/WQPopLayer.h"

#include <map>

namespace vx {

/// A picture of any size, scaled to cover the window.
class BackgroundLayer : public engine::Layer {
public:
    static BackgroundLayer* create() { return engine::make<BackgroundLayer>(); }

    void setBackground(const engine::Picture& picture);
    void setBackground(std::string_view picture);

private:
    engine::Sprite* sprite_ = nullptr;
};

/// Black, and swallows every touch while it is visible.
class CoverLayer : public WQUI::WQPopLayer {
public:
    static CoverLayer* create() { return engine::make<CoverLayer>(); }
    CoverLayer();
};

class BaseLayer : public engine::Layer {
public:
    BaseLayer();

    virtual void videoDismiss() {}

    /// Adds the black strip under the banner.
    void initAdLayer();
    /// Shows the curtain. A negative opacity leaves it as dark as it is.
    void openCutTaIn(int opacity);
    void closeCutTaIn();

    void setBackground(const engine::Picture& picture);
    void setBackground(std::string_view picture);

    /// The layer of that name, made if there is none, at `z`. An empty name always makes a new one.
    Layer* createLayer(int z, std::string_view name);
    Layer* scaleOnLeftBottom(int z, std::string_view name) {
        return pinned(z, name, engine::anchor::bottomLeft);
    }
    Layer* scaleOnLeftTop(int z, std::string_view name) { return pinned(z, name, engine::anchor::topLeft); }
    Layer* scaleOnMiddleTop(int z, std::string_view name) { return pinned(z, name, engine::anchor::top); }
    Layer* scaleOnMiddleBottom(int z, std::string_view name) {
        return pinned(z, name, engine::anchor::bottom);
    }
    Layer* scaleOnRightTop(int z, std::string_view name) { return pinned(z, name, engine::anchor::topRight); }
    Layer* scaleOnRightBottom(int z, std::string_view name) {
        return pinned(z, name, engine::anchor::bottomRight);
    }

protected:
    float adHeight_ = 0; ///< Set by `initAdLayer`.

private:
    Layer* pinned(int z, std::string_view name, engine::Point side);

    std::map<std::string, engine::Weak<Layer>> layers_;
    BackgroundLayer* background_ = nullptr;
    CoverLayer* cover_;
};

} // namespace vx
