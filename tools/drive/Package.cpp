/*
 * Gives the resource and sample paths that the build defines as macros.
 */
#include "drive/Package.h"

const char* drive::packageFolder() {
    return PETCLINIC_RESOURCES;
}

std::string drive::sample(std::string_view name) {
    return std::string(PETCLINIC_SAMPLES "/").append(name);
}
