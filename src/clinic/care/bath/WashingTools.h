// The soap, the shower and the towel: the tools that rub the wash layer.
#pragma once

#include "clinic/care/bath/BathTool.h"

class WashingTool : public BathTool {
public:
    using BathTool::BathTool;

protected:
    void startStroke(bool lathers);
    void work() override;
    void stopWork() override;

private:
    engine::Point lastBrushPoint_;
};

/// Turns whatever it passes into foam.
class Soap : public WashingTool {
public:
    using WashingTool::WashingTool;

private:
    void startWork() override;
};

/// Rinses the pet, which shuts its eyes, and leaves drops.
class Shower : public WashingTool {
public:
    Shower(Bathroom& bathroom, const Look& look, Nozzle nozzle)
        : WashingTool(bathroom, look), nozzle_(nozzle) {}

private:
    void startWork() override;
    void stopWork() override;
    void waterEffect() { spray("water.plist", nozzle_); }

    Nozzle nozzle_;
};

class Towel : public WashingTool {
public:
    using WashingTool::WashingTool;

private:
    void startWork() override;
};
