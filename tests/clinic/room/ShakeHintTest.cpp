/*
 * Brings up the shake hint in two rooms and two window sizes, and follows the phone and its
 * caption frame by frame. Each entry of the table knows how to reach its hint; the test then
 * gathers the phone's highest and lowest place, and works out the middle and the swing from them
 * after the loop.
 */
#include "clinic/bars/TitleBar.h"
#include "support/CareWay.h"
#include "support/DoctorWay.h"
#include "support/Play.h"

using namespace engine;
using namespace testing;
using namespace way;

namespace {

struct Hint {
    std::string name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*reach)(Player&);
    bool captionAbove;
};
void PrintTo(const Hint& hint, std::ostream* out) {
    *out << hint.name;
}

const Hint kHints[] = {
    {"tweezers",
     [](Player& player) {
         player.open("DoctorFirScene");
         bringTool(player, kTweezers, Target("ys_tool_blc_1.png").locate());
     },
     false},
    {"cradle",
     [](Player& player) {
         player.open("VQ_BabyCare");
         chooseGroup(player, 3);
         player.tap(barIcon(3, 0));
     },
     true},
};

// Starts with the node itself and climbs to the root; a null node gives false.
bool isOnTitleBar(const Node* node) {
    for (; node; node = node->parent())
        if (dynamic_cast<const TitleBar*>(node))
            return true;
    return false;
}

// The number is an index into kFrameSizes.
class ShakeHint : public TestWithParam<std::tuple<Hint, int>> {};

/// The phone bobs about the middle of the design frame, whatever the window, and its caption keeps its
/// distance; both stay whole and clear of the title bar.
TEST_P(ShakeHint, BobsAboutTheMiddleWithItsCaptionBelowOrAbove) {
    const auto& [hint, size] = GetParam();
    Player player({.frameSize = kFrameSizes[size]});
    hint.reach(player);
    player.untilShown("tip1.png", 1);

    float lowest = 1e9, highest = -1e9;
    for (int frame = 0; frame < 66; ++frame) { // A whole bob and more.
        const Shown phone = findPicture("tip1.png").value();
        const Shown caption = findPicture("tip2.png").value();
        lowest = std::min(lowest, phone.box.center().y);
        highest = std::max(highest, phone.box.center().y);
        EXPECT_FLOAT_EQ(phone.box.center().x, 160);
        EXPECT_FLOAT_EQ(caption.box.center().x, 160);
        for (const Shown& part : {phone, caption}) {
            // A clipped picture has a visible part smaller than its box.
            EXPECT_NEAR(part.visiblePart.width * part.visiblePart.height, part.box.width * part.box.height, 1)
                << part.picture << " is cut off";
        }
        for (const Shown& item : shown()) {
            if (isOnTitleBar(item.node.get())) {
                EXPECT_FALSE(caption.box.intersects(item.box)) << item.picture;
            }
        }
        player.wait(1.0 / 60);
    }
    const Size phone = findPicture("tip1.png")->box.size();
    const float caption = findPicture("tip2.png")->box.center().y;
    EXPECT_NEAR((lowest + highest) / 2, 240, 0.5);
    // The phone swings a quarter of its height each way. The frames may miss the exact turning
    // points, hence the tolerance.
    EXPECT_NEAR(highest - lowest, phone.height / 2, 1.5);
    // Above, the offset goes to the caption's middle; below, to its top edge. A phone 100 high
    // sinks to 240 - 25 - 50 = 165, and the caption's top is at 160.
    EXPECT_FLOAT_EQ(caption, hint.captionAbove
                                 ? 240 + phone.height * 0.8f
                                 : 240 - phone.height * 0.8f - findPicture("tip2.png")->box.height / 2);
}
INSTANTIATE_TEST_SUITE_P(Rooms, ShakeHint, Combine(ValuesIn(kHints), Values(0, 2)));

} // namespace
