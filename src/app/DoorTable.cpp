#include "app/DoorTable.h"

#include "clinic/doctor/DoctorFirScene.h"
#include "clinic/doctor/DoctorSecScene.h"
#include "clinic/doctor/DoctorThirScene.h"
#include "clinic/road/Doors.h"

void connectDoors() {
    doors::connect(Door::FirstTreatment, DoctorFirScene::scene);
    doors::connect(Door::SecondTreatment, DoctorSecScene::scene);
    doors::connect(Door::ThirdTreatment, DoctorThirScene::scene);
}
