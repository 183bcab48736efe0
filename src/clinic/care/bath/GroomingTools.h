// The tools for a clean pet: the dryer and the clipper work on its tufts, the powder and the lotion tickle.
#pragma once

#include "clinic/care/bath/BathTool.h"

/// It always faces the middle of the screen.
class HairDryer : public BathTool {
public:
    using BathTool::BathTool;

private:
    void startWork() override;
    void work() override;
    void stopWork() override;
};

/// It cuts at its anchor.
class Clipper : public BathTool {
public:
    using BathTool::BathTool;

private:
    void startWork() override;
    void work() override { bathroom_.tufts->cutAt(worldPosition()); }
};

class Powder : public BathTool {
public:
    using BathTool::BathTool;

private:
    void startWork() override;
    void stopWork() override { bathroom_.pet->playTopHandToInitialAnimation(); }
    void shuangshenEffect() { spray("shuangshenfen.plist", {{0.5, 0.55}, -1}); }
};

/// The lotion, which is also the dye.
class Lotion : public BathTool {
public:
    Lotion(Bathroom& bathroom, const Look& look, Nozzle nozzle) : BathTool(bathroom, look), nozzle_(nozzle) {}

private:
    void startWork() override;
    void stopWork() override { bathroom_.pet->playTopHandToInitialAnimation(); }
    /// One puff, and another every 0.7 seconds.
    void runfuEffect();

    Nozzle nozzle_;
};

/// The dye and the powder side by side, as the last step of a bath.
struct DyeAndPowder {
    explicit DyeAndPowder(Bathroom& bathroom);
    void putAway() const;

    BathTool* dye;
    BathTool* powder;
    engine::Node* base;
};
