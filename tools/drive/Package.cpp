#include "drive/Package.h"

const char* drive::packageFolder() {
    return PETCLINIC_RESOURCES;
}
