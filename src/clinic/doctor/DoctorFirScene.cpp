#include "clinic/doctor/DoctorFirScene.h"

#include "clinic/doctor/tools/Syringe.h"
#include "clinic/doctor/tools/Thermometer.h"

using namespace engine;

DoctorFirScene::DoctorFirScene() : DoctorBaseScene("DoctorFirScene", 0.12f, 0.3f) {
    // Held near its bulb, the thermometer still shows when it lies under the dog's ear.
    addStep<Thermometer>({"new/nys/nys_twj.png", "ys_tool_twj.png", {0.5, 0.68}, 45},
                         {0.6f, 1.1f, anchor::topRight});
    addBandAidStep(0.65f);

    // The syringe lies on its side, with its needle near the top of the ointment.
    auto* syringe = make<Syringe>(surgery_, 0.7f);
    addStep(syringe, "new/nys/nys_zsq.png",
            {0.97f, toolOfStep(1).height() * 0.9f / syringe->height(), anchor::top, 2});
    if (auto* badge = lockLastStep("zhenguan", 0))
        badge->setRotation(-45);
}
