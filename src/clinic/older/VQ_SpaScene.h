// The older bath: no order, no clock and no lock. It starts at the step that the shared play state gives; the
// previous button walks back from there, and the next button ends the bath at any time.
#pragma once

#include "clinic/care/bath/GroomingTools.h"
#include "engine/scene/Scene.h"
#include "toolkit/WQIAPScene.h"

class VQ_SpaScene : public WQIAPScene {
public:
    static engine::Scene* scene();
    VQ_SpaScene();

private:
    enum class Step { Washing = 1, Drying, Paws, Dyeing };

    void onEnter() override;
    bool touchBegan(const engine::Touch& touch) override;

    void addButtons();
    /// Brings the tools and the buttons of the step.
    void enter(Step step);
    void initFirstStep();
    void initSecondStep();

    void selectUpStepCallback();
    void selectNextStepCallback();

    Bathroom bathroom_;
    Step step_ = Step::Washing;
    engine::Node* previousItem_ = nullptr;
    engine::Node* nextItem_ = nullptr;
    engine::Node* doneItem_ = nullptr; ///< It does nothing.
    BathTool* dryer_ = nullptr;
    BathTool* clipper_ = nullptr;
    std::optional<DyeAndPowder> dyeAndPowder_;
};
