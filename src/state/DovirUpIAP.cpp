/*
 * Keeps one saved flag for each item, under a key made from its group and index. An item is locked
 * while its flag reads false, and unlocking sets it to true.
 */
#include "state/DovirUpIAP.h"

#include "state/Saved.h"

namespace {

Saved<bool> unlocked(Care::Type group, int index) {
    // Indexed by `Care::Type`, so the order must match. Changing a key would lose touch with the
    // flags already saved under it.
    constexpr std::string_view kKeys[] = {"KeySelectFeeder_", "KeySelectToy_", "KeySelectCake_",
                                          "KeySelectCradle_"};
    return Saved<bool>::numbered(kKeys[static_cast<int>(group)], index);
}

Saved<bool> unlocked(Decoration::Type group, int index) {
    constexpr std::string_view kKeys[] = {"KeySelectDress_", "KeySelectScarf_", "KeySelectHate_",
                                          "KeySelectAccessories_"};
    return Saved<bool>::numbered(kKeys[static_cast<int>(group)], index);
}

} // namespace

bool DovirUpIAP::isLocked(Care::Type group, int index) {
    return !unlocked(group, index).get();
}

bool DovirUpIAP::isLocked(Decoration::Type group, int index) {
    return !unlocked(group, index).get();
}

void DovirUpIAP::unlock(Care::Type group, int index) {
    unlocked(group, index).set(true);
}

void DovirUpIAP::unlock(Decoration::Type group, int index) {
    unlocked(group, index).set(true);
}
