// The ointment leaves a dab on a red bump, which then fades with it.
#pragma once

#include "clinic/doctor/tools/TreatmentTool.h"

class Ointment : public TreatmentTool {
public:
    using TreatmentTool::TreatmentTool;

protected:
    void lookForTarget() override;
};
