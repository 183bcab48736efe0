// The third treatment room, with the brain monitor and the magnifier. A joystick steers the magnifier over
// the pet until it finds a germ; the germ-shooting stage then covers the room until it is won.
#pragma once

#include "clinic/doctor/DoctorBaseScene.h"
#include "clinic/doctor/germs/CleanProcessedNode.h"
#include "clinic/doctor/germs/JoystickSprite.h"

class Magnifier;

class DoctorThirScene : public DoctorBaseScene,
                        public JoystickSpriteDelegate,
                        public CleanProcessedNodeDelegate {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<DoctorThirScene>()); }
    DoctorThirScene();

    /// Pays ten coins and closes the unlock offer.
    void ToolBought();

    void joyStickerWillActive(JoystickSprite*) override;
    void joyStickerUpdate(JoystickSprite* joystick) override;
    void joyStickerWillRelease(JoystickSprite*) override;
    void cleanWillOneBeginOfType(CleanProcessedNode*, CleanType) override;
    void cleanProcessedNodeFoundVirus(CleanProcessedNode*) override;

private:
    void gotoKillVirus();
    void showJoyStickHelpAnimation();
    void showKillVirusScene();
    void killVirusIsDone();
    void checkKillVirusIsAllDone();
    /// The joystick has shrunk away; the room goes on as it is.
    void gotoDisplay() {}

    Magnifier* magnifierTool_;
    engine::Weak<CleanProcessedNode> searchNode_; ///< Gone after the hunt.
    engine::ColorLayer* darkOverlay_;
    JoystickSprite* joystick_ = nullptr;
    engine::Sprite* helpFinger_ = nullptr;
};
