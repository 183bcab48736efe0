// The three tools that listen to the pet for two to five seconds, each with a display and a sound.
#pragma once

#include "clinic/doctor/tools/AimedTool.h"

class ReadingTool : public AimedTool {
public:
    using AimedTool::AimedTool;

protected:
    virtual void showReading() = 0;
    virtual void hideReading() = 0;

    void treat() final;
    /// Plays it now and every second, until the reading ends.
    void playToolSound(std::string_view sound);
    /// A screen on which the trace sweeps from left to right, again and again. `swept` follows each sweep.
    static void addTrace(engine::Node* screen, std::string_view picture, engine::Callback<> swept = {});

private:
    void endReading();

    engine::EffectId toolSoundId_ = 0;
};

/// Its step is also done when it is only picked up and let go.
class Stethoscope : public ReadingTool {
public:
    Stethoscope(Surgery& surgery, const Look& look);

protected:
    engine::Point target() const override;
    void showReading() override;
    void hideReading() override { readingIcon_->setOpacity(0); }
    void letGo() override { onDone(); }

private:
    engine::Sprite* readingIcon_ = nullptr; ///< Made by the first reading, the only one that is heard.
};

/// It carries an electrode, which stays on the pet during the reading.
class HeartMonitor : public ReadingTool {
public:
    HeartMonitor(Surgery& surgery, const Look& look);

protected:
    engine::Point target() const override;
    void arriving() override { moveInto(this, surgery_.pet, 12); }
    void showReading() override;
    void hideReading() override;

private:
    engine::Sprite* electrodeOnProbe_;
    engine::Sprite* electrodeOnPet_ = nullptr;
    engine::Sprite* screen_ = nullptr;
};

/// The arrow shows its place, and the halo is only its unseen target.
class BrainMonitor : public ReadingTool {
public:
    BrainMonitor(Surgery& surgery, const Look& look);

protected:
    engine::Point target() const override;
    void pickedUp() override;
    void showReading() override;
    void hideReading() override { screen_->removeFromParent(); }

private:
    engine::Sprite* screen_ = nullptr;
};
