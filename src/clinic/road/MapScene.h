// What the maps share: the title bar, the sticker bar, the banner, the rating prompt, and the look of the
// places that can be chosen.
#pragma once

#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

class StickerBar;
class TitleBarLayer;

class MapScene : public WQIAPScene {
protected:
    static constexpr engine::Color kLockedColor{166, 166, 166};
    static constexpr int kTitleBarZ = 100;

    /// The title bar's back button fades to the scene that `previous` makes.
    explicit MapScene(engine::Scene* (*previous)(), bool hasStickerBar = true);

    TitleBarLayer* titleBar() const { return titleBar_; }
    StickerBar* stickerBar() const { return stickerBar_; }

    /// How the newest place bobs.
    static engine::Action downUpAnimation();

    void onEnter() override;
    void receivedRewardFromWebGameNext(bool, int) override { refreshTop(); }

private:
    /// Shows the banner and the balances.
    void refreshTop();

    TitleBarLayer* titleBar_;
    StickerBar* stickerBar_;
};
