// The first treatment room, with the thermometer and the syringe.
#pragma once

#include "clinic/doctor/DoctorBaseScene.h"

class DoctorFirScene : public DoctorBaseScene {
public:
    static engine::Scene* scene() { return sceneOf(engine::make<DoctorFirScene>()); }
    DoctorFirScene();
};
