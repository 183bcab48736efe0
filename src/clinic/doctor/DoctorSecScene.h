// The second treatment room, with the stethoscope and the heart monitor.
#pragma once

#include "clinic/doctor/DoctorBaseScene.h"

class DoctorSecScene : public DoctorBaseScene {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<DoctorSecScene>()); }
    DoctorSecScene();
};
