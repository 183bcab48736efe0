/*
 * Holds the building blocks that the pages share: scenes with a background, sprites, buttons,
 * numbers, bars, curtains and panels. The helpers that take a bare picture name send it through
 * `ui`, which puts the common folder before it. startCurrentGame is the one way from a page into
 * the game whose id the service holds.
 */
#include "minigames/frame/MiniGameUi.h"

#include "bridge/ZQAD.h"
#include "engine/action/Actions.h"
#include "engine/io/Audio.h"
#include "engine/scene/PictureCache.h"
#include "minigames/frame/MiniGameService.h"

using namespace engine;

namespace MiniGame {

constexpr auto ui = MiniGameUtil::getUICommonPath;

void showBanner(bool shown) {
    ZQAD::showAD(shown, true, 0);
}

void playButtonSound() {
    audio().playEffect("sound/MiniGames/Common/button.wav");
}

Scene* sceneWithBackground(std::string_view path, int z) {
    // Runs before the new background is loaded, so that pictures no longer in use make room for it
    // first.
    pictures().removeUnused();
    auto* scene = Scene::create();
    if (!path.empty())
        scene->addChild(MiniGameBgLayer::layerWithFile(path), z);
    return scene;
}

Sprite* addUiSprite(Node* parent, std::string_view picture, Place place, int z) {
    return addSprite(parent, ui(picture), place, z);
}

MenuItem* addUiButton(Node* parent, std::string_view normal, std::string_view pressed, Place place,
                      Callback<Node*> tapped) {
    return addMenuButton(parent, {ui(normal), ui(pressed)}, place, std::move(tapped));
}

void alignRight(Node* node, const Node* bar) {
    // For a bar 400 wide and a node 80 wide, x becomes 360.
    node->setX(bar->width() - node->width() / 2);
}

MiniGameImageLabelSprite* addNumber(Node* parent, std::string_view digits, int number, Place place,
                                    Align alignment, float spacing) {
    return addAt(parent,
                 MiniGameImageLabelSprite::createNumber(ui(digits) + "{}.png", number, alignment, spacing),
                 place);
}

Sprite* addTopBar(Node* layer, std::string_view picture, int z, float below) {
    auto* bar = addUiSprite(layer, picture, {}, z);
    bar->setPosition({kWidth / 2, kHeight - below - bar->height() / 2});
    // A picture half as wide as the design size is stretched by 2. The lower bound of 1 keeps a
    // picture without width from dividing by zero.
    bar->setScaleX(kWidth / std::max(1.f, bar->width()));
    return bar;
}

MINIGAMEUI::MiniGamePopLayer* addCurtain(Node* parent, int opacity) {
    auto* curtain = MINIGAMEUI::MiniGamePopLayer::createBlocking(opacity);
    MiniGameUtil::scaleLayerToLeftbottom(curtain);
    return parent->addChild(curtain);
}

Sprite* addPanel(Node* curtain, std::string_view picture) {
    auto* panel = addUiSprite(curtain, picture, kCenter);
    // Starts at the small size at once, so the panel is not seen full-sized before the action
    // begins.
    panel->setScale(0.3f);
    panel->run(scaleTo(0.3f, 1));
    return panel;
}

void startCurrentGame() {
    auto* service = MiniGameService::getInstance();
    if (auto* game = MiniGameService::createGameScene(service->getGlobleGameId()))
        return director().replaceScene(game);
    // Without a game there is nothing to win, so target mode ends before the page is left.
    service->propInfo = nullptr;
    director().popScene();
}

} // namespace MiniGame
