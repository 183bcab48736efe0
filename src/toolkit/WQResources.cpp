/*
 * Makes file names out of printf formats and keeps one shared table of picture series. The table
 * is built at the first `shareResouces` and lives until `clearResources`, after which pointers to
 * it must not be used.
 */
#include "toolkit/WQResources.h"

#include "engine/core/Service.h"

#include <fmt/printf.h>

#include <optional>

namespace {

std::optional<WQResources>& shared() {
    return engine::service<std::optional<WQResources>>();
}

} // namespace

WQItems::WQItems(int indexFirst, int count, std::string format, std::string variantTrue,
                 std::string variantFalse, int middleFirst, int middleLast)
    : indexFirst_(indexFirst), count_(count), format_(std::move(format)),
      variantTrue_(std::move(variantTrue)), variantFalse_(std::move(variantFalse)), middleFirst_(middleFirst),
      middleLast_(middleLast) {}

// With the letters "z" and "y", `%stp_dmz%d_%d.png` gives "ztp_dmz3_2.png" for index 3, sub 2 and
// a true variant. A series without letters passes the numbers alone, and a format with a single
// `%d` ignores `sub`: `szsp_d%d.png` gives "szsp_d4.png" for index 4.
std::string WQItems::getFileName(int index, int sub, bool variant) const {
    const std::string& letter = variant ? variantTrue_ : variantFalse_;
    return letter.empty() ? fmt::sprintf(format_, index, sub) : fmt::sprintf(format_, letter, index, sub);
}

WQResources* WQResources::shareResouces() {
    return shared() ? &*shared() : &shared().emplace();
}

void WQResources::clearResources() {
    shared().reset();
}

WQResources::WQResources() {
    barIcons = {
        {1, 16, "sl_tp_dmz1_%d.png"},   {1, 6, "sl_szsp_d%d.png"},          {1, 8, "sl_fst%d.png"},
        {1, 16, "sl_yzjy_dmz1_%d.png"}, {1, 8, "sl_st_%s%d.png", "z", "y"}, {1, 6, "sl_sw_jz_%d.png"},
        {1, 4, "sl_sm_sbg%d.png"},
    };
    // The closing 1 and 5 are the range of `sub`. Series without them keep -1, for which
    // `isMiddleIndexable` is false.
    itemsInUse = {
        {1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 6, "szsp_d%d.png"},
        {1, 8, "%sfst%d.png", "z", "y"},
        {1, 16, "%szjy_dmz%d_%d.png", "z", "y", 1, 5},
        {1, 8, "st_%s%d.png", "z", "y"},
        {1, 6, "sw_jz_%d.png"},
        {1, 4, "sm_%sbg%d.png", "h", "s"},
    };
}
