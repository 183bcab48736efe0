// The check-up of the older road: free play with all eight treatment tools, on a desk of two pages. There are
// no steps and no locks; any tool may be used whenever no other is working.
#pragma once

#include "clinic/doctor/Surgery.h"
#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

class TreatmentTool;
class Tweezers;

class VQ_BabyDoctor : public WQIAPScene {
public:
    static engine::Scene* scene();
    VQ_BabyDoctor();

protected:
    void onEnter() override;

private:
    enum class Page { Instruments, Remedies };

    void addDesk();
    void addTopButtonsAndLamp();
    void createToolsBar();
    /// `across` is in design widths, so the second page starts at 1.
    void addTool(TreatmentTool* tool, float across, float y, engine::Point anchor, int z = 2);

    void turnTo(Page page);
    /// The one that leads to the other page, or neither.
    void showPageButton(bool shown);
    void toolIsBack();
    void nextScene();

    Surgery surgery_;
    Page page_ = Page::Instruments;
    bool leaving_ = false; ///< Next was tapped while a tool worked.
    Tweezers* tweezers_ = nullptr;
    engine::Node* nextItem_ = nullptr;
    engine::Node* pageLeftItem_ = nullptr;
    engine::Node* pageRightItem_ = nullptr;
};
