// The items that were unlocked for good with diamonds. Which items have a lock at all is up to the rooms.
#pragma once

#include "state/Catalogue.h"

class DovirUpIAP {
public:
    static bool isLocked(Care::Type group, int index);
    static bool isLocked(Decoration::Type group, int index);
    static void unlock(Care::Type group, int index);
    static void unlock(Decoration::Type group, int index);

    // The same by the group's name: `is...` is true while the item is locked, and `set...` unlocks it.

    static bool isDovirUpIAPDress(int index) { return isLocked(Decoration::Type::Clothes, index); }
    static bool isDovirUpIAPScarf(int index) { return isLocked(Decoration::Type::Scarf, index); }
    static bool isDovirUpIAPHate(int index) { return isLocked(Decoration::Type::Hat, index); }
    static bool isDovirUpIAPAccessories(int index) { return isLocked(Decoration::Type::Accessory, index); }
    static bool isDovirUpIAPFeeder(int index) { return isLocked(Care::Type::Feeder, index); }
    static bool isDovirUpIAPToy(int index) { return isLocked(Care::Type::Toy, index); }
    static bool isDovirUpIAPCake(int index) { return isLocked(Care::Type::Biscuit, index); }
    static bool isDovirUpIAPCradle(int index) { return isLocked(Care::Type::Cradle, index); }

    static void setDovirUpIAPDress(int index) { unlock(Decoration::Type::Clothes, index); }
    static void setDovirUpIAPScarf(int index) { unlock(Decoration::Type::Scarf, index); }
    static void setDovirUpIAPHate(int index) { unlock(Decoration::Type::Hat, index); }
    static void setDovirUpIAPAccessories(int index) { unlock(Decoration::Type::Accessory, index); }
    static void setDovirUpIAPFeeder(int index) { unlock(Care::Type::Feeder, index); }
    static void setDovirUpIAPToy(int index) { unlock(Care::Type::Toy, index); }
    static void setDovirUpIAPCake(int index) { unlock(Care::Type::Biscuit, index); }
    static void setDovirUpIAPCradle(int index) { unlock(Care::Type::Cradle, index); }
};
