/*
 * Adds the stethoscope, the plasters and the heart monitor after the two common steps, and locks
 * the heart monitor, being last.
 */
#include "clinic/doctor/DoctorSecScene.h"

#include "clinic/doctor/tools/Monitors.h"

DoctorSecScene::DoctorSecScene() : DoctorBaseScene("DoctorSecScene", 0.12f, 0.3f) {
    addStep<Stethoscope>({"new/nys/nys_tzq.png", "ys_tool_tzq_2.png", {0.9, 0.95}}, {0.5f});
    addBandAidStep(0.7f);
    addStep<HeartMonitor>({"new/nys/nys_xzt.png", "ys_tool_xdj_1.png", {0.8, 0.95}}, {0.9f});
    lockLastStep("xindiantu");
}
