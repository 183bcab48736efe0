/*
 * Gives seven doors the static function of the scene behind each; the functions are handed over
 * uncalled, so connecting creates no room.
 */
#include "app/DoorTable.h"

#include "clinic/care/SpaSecScene.h"
#include "clinic/care/SpaceFirScene.h"
#include "clinic/care/VQ_BabyCare.h"
#include "clinic/care/VQ_DressUp.h"
#include "clinic/doctor/DoctorFirScene.h"
#include "clinic/doctor/DoctorSecScene.h"
#include "clinic/doctor/DoctorThirScene.h"
#include "clinic/road/Doors.h"

// Runs during launch, ahead of the first scene. A new door needs its own line here to lead
// anywhere.
void connectDoors() {
    doors::connect(Door::Bath, SpaceFirScene::scene);
    doors::connect(Door::Grooming, SpaSecScene::scene);
    doors::connect(Door::FirstTreatment, DoctorFirScene::scene);
    doors::connect(Door::SecondTreatment, DoctorSecScene::scene);
    doors::connect(Door::ThirdTreatment, DoctorThirScene::scene);
    doors::connect(Door::Feeding, VQ_BabyCare::scene);
    doors::connect(Door::DressUp, VQ_DressUp::scene);
}
