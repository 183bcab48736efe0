/*
 * Opens the rooms behind doors 7 and 8 for a given pet.
 */
#include "clinic/care/VQ_BabyCare.h"
#include "clinic/care/VQ_DressUp.h"
#include "drive/Visit.h"

drive::Openers drive::careOpeners() {
    return {roomOpener<VQ_BabyCare>("VQ_BabyCare", 7), roomOpener<VQ_DressUp>("VQ_DressUp", 8)};
}
