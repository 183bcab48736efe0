// The base of the short screens between two places: the opening, a pet's intro and a door's tip. Each has the
// same backdrop, no banner, and a button in the top-right corner that goes on.
#pragma once

#include "engine/effect/Rig.h"
#include "engine/scene/Scene.h"
#include "engine/widget/MenuItem.h"
#include "toolkit/WQIAPScene.h"

class StoryPage : public WQIAPScene {
protected:
    static constexpr std::string_view kContinuePicture = "new/ui/ui_smjm_jx.png";

    StoryPage();

    /// Plays one of the story rig's animations, once, in the middle of the window.
    void playStory(std::string_view animation, engine::Callback<> ended);
    /// The awning along the top edge.
    engine::Sprite* addPanel();
    /// It takes one tap, and calls `goOn` 0.6 s later.
    engine::MenuItem* addOnwardButton(std::string_view picture, engine::Callback<> goOn);
    engine::MenuItem* addCloseButton(engine::Callback<> goBack);
    /// Has the host load an interstitial after `seconds`.
    void loadCB(float seconds);

    void onEnter() override;

private:
    /// In the top-left corner (`across` 0) or the top-right (1).
    engine::MenuItem* addCornerButton(std::string_view picture, float across);
};
