// A tool of the bath scenes. It works for as long as it is held, wherever that is, and jumps home when it is
// let go. It is done once it has been held for three seconds in all, and can still be played with after that.
#pragma once

#include "clinic/care/bath/Bathroom.h"
#include "clinic/room/DeskTool.h"
#include "engine/io/Audio.h"

class BathTool : public DeskTool, private VXTouchableSpriteDelegate {
public:
    /// Where on the held picture a spray comes out, in fractions of its size, and at which z.
    struct Nozzle {
        engine::Point place;
        int z;
    };

    BathTool(Bathroom& bathroom, const Look& look);

    /// Leaves the hand that may hold it, and glides to these fractions of the design size.
    void glideTo(engine::Point place);

    engine::Callback<> onPickedUp;
    engine::Callback<> onDone;
    engine::Callback<> onLockedTouch;

protected:
    virtual void startWork() = 0;
    /// It has moved.
    virtual void work() {}
    virtual void stopWork() {}

    // These last until the tool is put down, as do its timers.

    void repeatSound(std::string_view sound, float everySeconds);
    void makePetLaugh();
    void spray(std::string_view particles, Nozzle nozzle);

    Bathroom& bathroom_;

private:
    void didStartMovingSprite(VXTouchableSprite*) override;
    void didMoveSprite(VXTouchableSprite*) override { work(); }
    void didEndMovingSprite(VXTouchableSprite*) override { putDown(); }
    void update(float seconds) override;
    void putDown();

    bool held_ = false;
    float heldSeconds_ = 0;
    engine::EffectId sound_ = 0;
};
