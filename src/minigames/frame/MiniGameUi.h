// What the mini games' pages are put together with. Pictures are named within "MiniGames/UICommon/".
#pragma once

#include "minigames/frame/MiniGameImageLabelSprite.h"
#include "minigames/frame/MiniGameUtil.h"
#include "toolkit/Build.h"
#include "toolkit/WQBgLayer.h"
#include "toolkit/WQPopLayer.h"

namespace MINIGAMEUI {
using MiniGamePopLayer = WQUI::WQPopLayer;
}
using MiniGamePopLayerCloseDelegate = PopLayerCloseDelegate;
using MiniGameBgLayer = WQBgLayer;

/// The base of every game and page. It takes the back key, and does nothing with it.
class MiniGameBaseLayer : public engine::Layer {
public:
    MiniGameBaseLayer() { setKeypadEnabled(true); }
};

namespace MiniGame {

inline constexpr float kWidth = kMiniGameSizeDevice.width;
inline constexpr float kHeight = kMiniGameSizeDevice.height;
inline constexpr engine::Point kCenter = kMiniGameSizeDevice.center();

void showBanner(bool shown);
void playButtonSound();

/// A scene with a picture that covers the window.
engine::Scene* sceneWithBackground(std::string_view path, int z = 0);
engine::Sprite* addUiSprite(engine::Node* parent, std::string_view picture, Place place, int z = 0);
engine::MenuItem* addUiButton(engine::Node* parent, std::string_view normal, std::string_view pressed,
                              Place place, engine::Callback<engine::Node*> tapped);
/// Moves a node along its bar until it touches the bar's right end.
void alignRight(engine::Node* node, const engine::Node* bar);
/// `digits` is the start of the digits' names, such as "time_". The number stands on its place.
MiniGameImageLabelSprite* addNumber(engine::Node* parent, std::string_view digits, int number, Place place,
                                    engine::Align alignment = engine::Align::Center, float spacing = 0);
/// Stretched across the design size, `below` points under its top.
engine::Sprite* addTopBar(engine::Node* layer, std::string_view picture, int z, float below = 0);

/// A black layer over the whole window that blocks every touch under it.
MINIGAMEUI::MiniGamePopLayer* addCurtain(engine::Node* parent, int opacity = 0);
/// How dark a panel's curtain ends, of 255.
inline constexpr int kCurtainOpacity = 150;
/// A picture in the middle of the design size, which grows from 0.3 to its size.
engine::Sprite* addPanel(engine::Node* curtain, std::string_view picture);

/// Replaces the running scene with the current game, or pops it if that id has no game.
void startCurrentGame();

} // namespace MiniGame
