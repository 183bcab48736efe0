// The base of the treatment tools. A tool is picked up, dragged until it finds its target, works on the pet
// while no other may, and slides back to the desk. Let go anywhere else, it slides back at once.
#pragma once

#include "clinic/doctor/Surgery.h"
#include "clinic/room/DeskTool.h"

class TreatmentTool : public DeskTool, public VXTouchableSpriteDelegate {
public:
    /// The scene that makes it adds it to the tool layer and sets its home.
    TreatmentTool(Surgery& surgery, const Look& look);

    /// Its treatment is complete. A tool that can be used again reports again.
    engine::Callback<> onDone;
    /// It was touched while locked.
    engine::Callback<> onLockedTouch;
    /// It has left the desk, and is back on it.
    engine::Callback<> onPickedUp, onBack;

    /// Its position stays inside this while it is dragged.
    void setLimits(engine::Rect limits) { limits_ = limits; }

    void didStartMovingSprite(VXTouchableSprite*) override;
    void didMoveSprite(VXTouchableSprite*) override;
    void didEndMovingSprite(VXTouchableSprite*) override;

protected:
    virtual void pickedUp() {}
    /// After each move, while it may start to work.
    virtual void lookForTarget() = 0;
    /// Let go without having worked.
    virtual void letGo() {}
    virtual void backOnDesk() {}

    /// Takes it out of the player's hand, and keeps the other tools from working.
    void startWorking();
    /// It is back on the desk, and any tool may work again.
    void finishWorking();
    /// Slides to the desk, waits, and finishes working.
    void goHome(float seconds, float wait = 0);

    /// Takes the first symptom under the world point off the list. Null if there is none.
    static engine::Sprite* takeSymptomAt(SickPet::Symptoms& symptoms, engine::Point world);
    /// Gives the node another parent, and keeps its place on the screen.
    static void moveInto(engine::Node* node, engine::Node* parent, int z);

    Surgery& surgery_;

private:
    std::optional<engine::Rect> limits_;
};
