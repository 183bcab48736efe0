// A tool on the desk of a treatment, bath or grooming room. It lies as a black silhouette until its turn,
// pulses when it is woken, looks different in the hand, and may be locked.
#pragma once

#include "clinic/room/UnlockFlow.h"
#include "toolkit/VXTouchableSprite.h"

#include <vector>

class DeskTool : public VXTouchableSprite {
public:
    struct Look {
        std::string_view picture;
        /// Shown in the hand, at the centre of the first picture, which still gives the tool its size.
        std::string_view heldPicture;
        engine::Point heldAnchor = engine::anchor::center;
        float heldRotation = 0;
    };

    /// It starts awake, and not pulsing.
    static DeskTool* create(const Look& look, VXTouchableSpriteDelegate* delegate) {
        return engine::make<DeskTool>(look, delegate);
    }
    DeskTool(const Look& look, VXTouchableSpriteDelegate* delegate);

    /// What it shows on the desk and in the hand. A tool with one picture is both itself.
    engine::Sprite* deskSprite() const { return deskSprite_; }
    engine::Sprite* heldSprite() const { return heldSprite_; }
    void showHeld(bool held);

    /// Puts it at its place on the desk.
    void setHome(engine::Point home);
    engine::Point home() const { return home_; }

    /// A picture elsewhere in the room that belongs to the tool, such as the bowl it stands in: it goes black
    /// and takes its colours again with the tool.
    void tintAlong(engine::Node* part) { parts_.emplace_back(part); }
    /// Black, padlock and all, and taking no touch.
    void sleep();
    /// In its colours, taking touches, and pulsing.
    void wake();
    /// Stops all its actions, and with them the pulse.
    void stopPulsing();
    /// To 1.2 and back to 1, for ever. For whatever else pulses like a tool.
    static engine::Action pulseAction(float rest = 1, float peak = 1.2f);

    /// Unless the stored number `key` says that it was bought, the tool gets the badge and cannot be moved.
    /// Returns the badge, or null. Call it before `sleep`.
    engine::Sprite* lock(std::string_view key, std::string_view offerPicture, float badgeUp = 0.2f);
    bool isLocked() const { return !getcanMove(); }
    /// Opens the offer, and unlocks the tool if it is taken.
    void offerUnlock(UnlockFlow& flow);

protected:
    virtual engine::Action wakingPulse() const { return pulseAction(); }

private:
    void tint(engine::Color color);
    void unlock(Unlock unlock);

    engine::Sprite* deskSprite_ = this;
    engine::Sprite* heldSprite_ = this;
    engine::Point home_;
    std::string lockKey_;
    std::string offerPicture_;
    std::vector<engine::Weak<engine::Node>> parts_;
};
