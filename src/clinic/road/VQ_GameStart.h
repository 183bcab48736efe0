// The title: the pets under the game's name, and the buttons that pop in around them.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/MenuItem.h"
#include "toolkit/WQIAPScene.h"

class VQ_GameStart : public WQIAPScene {
public:
    static engine::Scene* scene() { return engine::Scene::create(engine::make<VQ_GameStart>()); }
    VQ_GameStart();

    void rateItemClick();
    void addToScreenClick();
    /// Sets two sparkles twinkling on a picture of the name.
    static void showTitleAnimation(engine::Node* title);

    void backKeyPressed() override;

protected:
    void onEnter() override;
    void onExit() override;
    void addToShortcut() override;

private:
    void initMiniGameBtn();
    void initTitleSpr();
    void initPlayBtn();
    void initStartZibbo();
    void initShortcut();
    void initMoreGamesBtn();
    void initMusicBtn();
    void initBatteryBtn();

    void musicItemClick();
    /// Makes the music and its button follow the switch.
    void applyMusicSwitch();
    void showShortcutBtn();

    engine::MenuItem* musicItem_ = nullptr;
    engine::ControlButton* shortcutButton_ = nullptr;
};
