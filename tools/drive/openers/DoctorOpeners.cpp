/*
 * Opens the rooms behind doors 4 to 6 for a given pet. The virus scene takes no number and
 * prepares no visit: it is pushed over the scene that is running.
 */
#include "clinic/doctor/DoctorFirScene.h"
#include "clinic/doctor/DoctorSecScene.h"
#include "clinic/doctor/DoctorThirScene.h"
#include "clinic/doctor/germs/KillVirusScene.h"
#include "drive/Opener.h"
#include "drive/Visit.h"

using namespace engine;

drive::Openers drive::doctorOpeners() {
    return {
        roomOpener<DoctorFirScene>("DoctorFirScene", 4),
        roomOpener<DoctorSecScene>("DoctorSecScene", 5),
        roomOpener<DoctorThirScene>("DoctorThirScene", 6),
        {"KillVirusScene", [](int) { director().pushScene(KillVirusScene::scene()); }},
    };
}
