/*
 * Checks the toolkit's picture names and its small conversions with plain values; no player or
 * scene is needed.
 */
#include "toolkit/WQResources.h"
#include "toolkit/WQUtility.h"

#include <gtest/gtest.h>

using WQSupports::WQUtility;

namespace {

TEST(PictureSeries, FillTheirFormatsWithTheVariantAndTheNumbers) {
    const auto* table = WQResources::shareResouces();
    EXPECT_EQ(table->barIcons[1].getFileName(3, true), "sl_szsp_d3.png");
    EXPECT_EQ(table->barIcons[4].getFileName(3, true), "sl_st_z3.png");
    EXPECT_EQ(table->barIcons[4].getFileName(3, false), "sl_st_y3.png");
    EXPECT_EQ(table->itemsInUse[0].getFileName(2, 4, true), "ztp_dmz2_4.png");
    EXPECT_EQ(table->itemsInUse[0].getIndexLast(), 16);
    EXPECT_TRUE(table->itemsInUse[0].isMiddleIndexable());
    EXPECT_FALSE(table->itemsInUse[1].isMiddleIndexable());

    // A folder of 300 characters must come through whole, whatever the length of the name.
    const std::string folder(300, 'x');
    EXPECT_EQ(WQItems(1, 9, folder + "/%02d.png").getFileName(7, false), folder + "/07.png");
}

// The result is the difference at the first number that differs, not just its sign. Missing
// numbers count as 0, so an empty version gives 0 - 3 = -3. Leading zeros do not matter: the last
// case is 7 - 2 = 5.
TEST(Conversions, VersionsCompareByTheirFirstThreeNumbers) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"1.10.0", "1.9.5", 1},
        {"2.0", "2.0.0", 0},
        {"1.2.3.4", "1.2.3.9", 0},
        {"", "0.0.3", -3},
        {"1." + std::string(200, '0') + "7", "1.2", 5},
    };
    for (const auto& [a, b, difference] : cases)
        EXPECT_EQ(WQUtility::compareVerstionString(a, b), difference) << a;
}

TEST(Conversions, ExtensionsColoursAndScales) {
    EXPECT_EQ(WQUtility::fileExtention("res/Pic.PNG"), ".png");
    // A dot in the folder's name does not begin an extension.
    EXPECT_EQ(WQUtility::fileExtention("dir.old/readme"), "");
    EXPECT_EQ(WQUtility::ccc3ToInt(WQUtility::intToccc3(0x12AB34)), 0x12AB34u);
    // Both results are the ratio of the heights, 80 / 100 and 50 / 100; the widths would give 0.5
    // and 2.
    EXPECT_FLOAT_EQ(WQUtility::scaleFit({200, 100}, {100, 80}), 0.8f);
    EXPECT_FLOAT_EQ(WQUtility::scaleFit({100, 100}, {200, 50}), 0.5f);
}

} // namespace
