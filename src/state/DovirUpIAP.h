// The items that were unlocked for good with diamonds. Which items have a lock at all is up to the rooms.
#pragma once

#include "state/Catalogue.h"

class DovirUpIAP {
public:
    static bool isLocked(Care::Type group, int index);
    static bool isLocked(Decoration::Type group, int index);
    static void unlock(Care::Type group, int index);
    static void unlock(Decoration::Type group, int index);
};
