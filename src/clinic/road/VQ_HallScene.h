// The reception, which plays by itself: the nurse brings the pet to the counter, the doctor fetches it, and
// the door's tip screen opens. Its controls are all hidden.
#pragma once

#include "engine/effect/Rig.h"
#include "engine/scene/Scene.h"
#include "state/PetKind.h"
#include "toolkit/WQIAPScene.h"

class TitleBarLayer;
class VXBonusMenuItem;

class VQ_HallScene : public WQIAPScene {
public:
    /// Lets go of the pictures that nothing shows any more before it builds.
    static engine::Scene* scene();
    VQ_HallScene();

protected:
    void onEnter() override;
    void onExit() override;
    void receivedRewardFromWebGameNext(bool, int) override { showAds(); }

private:
    void addHiddenControls();
    void addBonusButton();
    void showAds() const;

    // The walk-in, in order.
    void bringPet();
    void putPetDown();
    /// The doctor comes in.
    void nextCallback();
    void takePet();
    void peopleInDoorSceneEndCallback();

    /// The nurse and the doctor are one rig, told apart by their animations.
    engine::Rig* addStaff(std::string_view animation);
    /// Where one of them stands, at this x.
    engine::Point floorAt(float x) const { return {x, 0.7 * counter_->height()}; }
    /// Builds the pet's speech tip.
    void initWord();

    void backCallback();
    void playMiniGame();
    void showBonusLayer();
    void bonusButtonRefresh();

    PetKind petKind_;
    int hallLevel_;
    engine::Sprite* background_;
    engine::Sprite* counter_;
    TitleBarLayer* titleBar_ = nullptr;
    engine::Weak<VXBonusMenuItem> bonusItem_;
    engine::Rig* nurse_ = nullptr;
    engine::Rig* doctor_ = nullptr;
    engine::Rig* pet_ = nullptr;
    engine::Sprite* wordTip_ = nullptr;
    bool playedMiniGame_ = false;
};
