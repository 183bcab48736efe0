// The bath room. The dirty pet is soaped, showered and towelled, in that order; then comes the hair dryer,
// which has to be unlocked.
#pragma once

#include "clinic/care/SpaRoom.h"
#include "clinic/care/bath/GroomingTools.h"
#include "clinic/care/bath/WashingSet.h"

class SpaceFirScene : public SpaRoom {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<SpaceFirScene>()); }
    SpaceFirScene();

    /// Back from drying to washing.
    void selectUpStepCallback();
    /// Adds the dye and the powder.
    void initThirdStep();

private:
    void initFirstStep();
    void initSecondStep();
    void enterSecondStep() override;
    void finishStep();

    std::optional<WashingSet> washing_;
    BathTool* dryer_ = nullptr;
    std::optional<DyeAndPowder> dyeAndPowder_;
};
